/*
 * Drives the advert manager through fake mediation and consent clients in a world stepped by hand,
 * and checks what it asks of them. Most tests build an AdsTestRun, call StartAds to allow consent,
 * raise the remote configuration and complete the mediation start, then call LoadLevel where the
 * cooldown has to count. Results from the clients arrive when a test completes or raises them on a
 * fake, so the states in between can be checked too. The cooldown, the stored first_interstitial
 * preference and the two static notifications tie the tests together: start-up picks the interval
 * from the preference, and a level load or an advert request restarts it.
 */
#include "engine/core/UsageAnalytics.h"
#include "engine/tween/TweenManager.h"
#include "game/ads/AdsManager.h"
#include "tests/game/ads/AdsTestRun.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace
{
using services::AdFormat;
using testing_support::AdsTestRun;
using Velmora::AdsManager;

// Follows one start-up from the notification to the loaded adverts. Consent is allowed from the
// outset, so what holds the mediation start back is first the missing notification and then the
// one-frame wait.
TEST(AdsManager, LivesAcrossScenesAndStartsOnlyOnceTheRemoteConfigurationIsReady)
{
    AdsTestRun run;
    EXPECT_TRUE(run.Ads().GetGameObject().IsPersistent());
    run.consent->canRequestAds = true;
    // Three idle frames with consent already granted: permission alone must not start the
    // mediation client.
    run.world.Step(3);
    EXPECT_EQ(run.mediation->initCount, 0);

    Velmora::RemoteConfigManager::OnRemoteConfigInited->Raise();
    // The pause switch goes on at once; the consent client is asked a frame later.
    EXPECT_TRUE(run.mediation->pauseGameWhileShowing);
    // Checked before any step, so a start made directly inside the notification would already show
    // as 1 here.
    EXPECT_EQ(run.mediation->initCount, 0);
    run.world.Step();
    ASSERT_EQ(run.mediation->initCount, 1);
    EXPECT_EQ(run.mediation->appKey, "mediation_app_key");
    EXPECT_EQ(run.mediation->userId, std::nullopt);
    EXPECT_EQ(run.mediation->formats,
              (std::vector<AdFormat>{AdFormat::RewardedVideo, AdFormat::Interstitial, AdFormat::Banner}));
    EXPECT_TRUE(run.mediation->consent);
    EXPECT_TRUE(run.mediation->networkTracking);
    EXPECT_TRUE(engine::UsageAnalytics::Enabled());
    EXPECT_TRUE(engine::UsageAnalytics::DeviceStatsEnabled());
    EXPECT_FALSE(engine::UsageAnalytics::LimitUserTracking());
    // The request to start is not enough; the manager counts as initialized only when the client
    // reports success.
    EXPECT_FALSE(run.Ads().IsInitialized());
    // The key is a setting and never reaches the log.
    EXPECT_EQ(run.world.Log().CountContaining("mediation_app_key"), 0);

    // Success is what creates the interstitial and the banner and loads each of them once; the
    // checks below follow from this call.
    run.mediation->CompleteInit(true);
    EXPECT_TRUE(run.Ads().IsInitialized());
    ASSERT_NE(run.mediation->interstitial, nullptr);
    EXPECT_EQ(run.mediation->interstitialAdUnitId, "interstitial_ad_unit_id");
    EXPECT_EQ(run.mediation->interstitial->loadCount, 1);
    ASSERT_NE(run.mediation->banner, nullptr);
    EXPECT_EQ(run.mediation->banner->adUnitId, "banner_ad_unit_id");
    EXPECT_TRUE(run.mediation->banner->options.displayOnLoad);
    EXPECT_FALSE(run.mediation->banner->options.respectSafeArea);
    EXPECT_FALSE(run.mediation->banner->options.placementName.has_value());
    EXPECT_EQ(run.mediation->banner->loadCount, 1);

    // The notification is left once used: a second raise starts nothing more.
    Velmora::RemoteConfigManager::OnRemoteConfigInited->Raise();
    // Two frames are one more than the start-up routine waits, so a second start would have shown
    // up by now.
    run.world.Step(2);
    EXPECT_EQ(run.mediation->initCount, 1);
}

// Here permission is not granted up front, so the manager has to ask for a consent update and, if
// required, a form. The permission that stands afterwards decides whether mediation starts, not
// the absence of an error: UpdateFailedButAllowed logs its error and still starts once, while
// UpdateFailed logs the same error and starts nothing.
TEST(AdsManager, ConsentIsGatheredFirstWhenAdvertsMayNotYetBeRequested)
{
    struct Case
    {
        const char* name;
        std::optional<std::string> updateError;
        bool formNeeded;
        std::optional<std::string> formError;
        // Permission once the last consent step has ended. In each row expectedInits is 1 when
        // this is true and 0 when it is false.
        bool canRequestAfter;
        int expectedInits;
        const char* expectedLog;
    };
    const Case cases[] = {
        {"NotRequired", std::nullopt, false, std::nullopt, true, 1, "Consent updated. Consent status: NotRequired"},
        {"FormAccepted", std::nullopt, true, std::nullopt, true, 1, "Consent updated. Consent status: Obtained"},
        {"FormFailed", std::nullopt, true, std::string("form broke"), false, 0,
         "Failed to gather consent with error: form broke"},
        {"UpdateFailedButAllowed", std::string("offline"), false, std::nullopt, true, 1,
         "Failed to gather consent with error: offline"},
        {"UpdateFailed", std::string("offline"), false, std::nullopt, false, 0,
         "Failed to gather consent with error: offline"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A fresh run for each row, so the counts of 1 below belong to that row alone.
        AdsTestRun run;
        run.RemoteConfigReady();
        ASSERT_EQ(run.consent->updateCount, 1);
        EXPECT_FALSE(run.consent->lastParameters.tagForUnderAgeOfConsent);
        EXPECT_FALSE(run.consent->lastParameters.debugGeography.has_value());
        if (c.updateError)
        {
            // Permission is put in place before the failure is delivered, because the manager
            // reacts to the completion and consults the permission then.
            run.consent->canRequestAds = c.canRequestAfter;
            run.consent->CompleteUpdate(c.updateError, c.canRequestAfter);
        }
        else
        {
            // A needed form means permission is still withheld at this point. FormAccepted passes
            // false and Required here, which must bring up one form, and only CompleteForm then
            // delivers the permission.
            run.consent->CompleteUpdate(std::nullopt, !c.formNeeded,
                                        c.formNeeded ? services::ConsentStatus::Required
                                                     : services::ConsentStatus::NotRequired);
            EXPECT_EQ(run.consent->formCount, c.formNeeded ? 1 : 0);
            if (c.formNeeded)
            {
                run.consent->CompleteForm(c.formError, c.canRequestAfter);
            }
        }
        EXPECT_EQ(run.mediation->initCount, c.expectedInits);
        EXPECT_EQ(run.world.Log().Count(c.expectedLog), 1);
        // Still 1 at the end: neither an error nor a form leads to another update request.
        EXPECT_EQ(run.consent->updateCount, 1);
    }
}

// Takes the clients away one at a time. A missing consent client is reported as a consent error,
// and a missing mediation client leaves the public methods callable without effect.
TEST(AdsManager, WithoutAConsentClientOrAMediationClientThereAreNoAdvertsAndNothingBreaks)
{
    AdsTestRun run;
    // The run installs its fakes when it is built, so the client has to be removed afterwards, and
    // before RemoteConfigReady, which steps the frame that asks for consent.
    services::ServiceClients::SetConsent(nullptr);
    run.RemoteConfigReady();
    run.world.Step();
    EXPECT_EQ(run.world.Log().Count("Failed to gather consent with error: No consent client is installed."), 1);
    EXPECT_EQ(run.mediation->initCount, 0);

    // Building a second run installs all the fakes again, so the consent client is back and only
    // mediation is missing in this half.
    AdsTestRun noMediation;
    services::ServiceClients::SetAdMediation(nullptr);
    noMediation.consent->canRequestAds = true;
    noMediation.RemoteConfigReady();
    EXPECT_FALSE(noMediation.Ads().IsInitialized());
    noMediation.Ads().ShowBannerAd();
    noMediation.Ads().ShowInterstitialAd("interstitial_ad");
    bool called = false;
    noMediation.Ads().TryToShowRewardedAd("Speed_Boost", [&called] { called = true; });
    // The reward callback must not run when no video could be shown, or the player would be paid
    // for nothing.
    EXPECT_FALSE(called);
    EXPECT_FALSE(noMediation.Ads().IsRewardedAdReady());
}

// A start that fails logs the code and the message and creates no adverts. The cooldown then has
// no interval to count from and stays at exactly zero.
TEST(AdsManager, AFailedStartUpLeavesTheCooldownStillForTheRun)
{
    AdsTestRun run;
    run.consent->canRequestAds = true;
    run.RemoteConfigReady();
    run.mediation->CompleteInit(false);
    EXPECT_FALSE(run.Ads().IsInitialized());
    EXPECT_EQ(run.world.Log().Count("The ad-mediation client failed to start: code 7: offline"), 1);
    // Meets the other conditions for counting, a level scene and a finished tutorial, so the
    // failed start is the only thing left that can hold the cooldown.
    run.LoadLevel();
    run.world.StepSeconds(5.0f);
    EXPECT_EQ(run.Ads().CurrentInterstitialAdsCooldown(), 0.0f);
    EXPECT_EQ(run.mediation->interstitial, nullptr);
}

// The stored first_interstitial value picks the interval: exactly 1 gives 120 seconds, while no
// value or another one such as 2 gives 180.
TEST(AdsManager, TheCooldownUsesTheFirstIntervalUntilAnInterstitialWasShownOnTheDevice)
{
    struct Case
    {
        const char* name;
        // Without a value the preference is never written, which tests a fresh device rather than
        // a stored zero.
        std::optional<int> stored;
        float expected;
    };
    const Case cases[] = {
        {"Absent", std::nullopt, 180.0f},
        {"Shown", 1, 120.0f},
        {"AnyOtherValue", 2, 180.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        AdsTestRun run;
        if (c.stored)
        {
            // Has to come before StartAds, since completing the start already sets the cooldown
            // from the stored value.
            run.SetFirstInterstitial(*c.stored);
        }
        run.StartAds();
        EXPECT_EQ(run.Ads().CurrentInterstitialAdsCooldown(), c.expected);
        run.LoadLevel();
        // Restarted by the level's load, then counted for the load's own frame.
        EXPECT_NEAR(run.Ads().CurrentInterstitialAdsCooldown(), c.expected - 1.0f / 60.0f, 1e-4f);
    }
}

// The switch to the shorter interval has to hold at once in the same run and again after a
// restart, so the test reads the cooldown on both sides of one.
TEST(AdsManager, AShownInterstitialSwitchesToTheRegularIntervalAlsoInTheNextRun)
{
    testing_support::TestWorldOptions disk;
    // The restarted run works over the same data directory, so the preferences must really be kept
    // on disk for the value to survive.
    disk.diskPreferences = true;
    AdsTestRun run(disk);
    run.StartAds();
    run.LoadLevel();
    // The fake is made ready by hand; without this the request would take the not-ready path,
    // which stores nothing.
    run.mediation->interstitial->ready = true;
    run.Ads().ShowInterstitialAd("interstitial_ad");
    EXPECT_EQ(run.mediation->interstitial->shows, std::vector<std::string>{"interstitial_ad"});
    // Stored on showing, before any close.
    EXPECT_EQ(run.world->Preferences().GetInt("first_interstitial"), 1);
    // The restart already uses the new interval, so the preference has to be stored before the
    // cooldown is set; the other order would give 180 here.
    EXPECT_EQ(run.Ads().CurrentInterstitialAdsCooldown(), 120.0f);
    // Writes the stored 1 out before the run is torn down.
    run.world->Preferences().Flush();

    // Installs new fakes and loads the launch scene again, so start-up must be repeated and
    // pointers taken from the old fakes must not be used.
    run.Restart();
    run.StartAds();
    EXPECT_EQ(run.Ads().CurrentInterstitialAdsCooldown(), 120.0f);
}

// Before start-up the interval is zero, so a level load restarts the cooldown at zero. That zero
// must not be taken for a cooldown that has just run out.
TEST(AdsManager, ALevelLoadedBeforeStartUpRestartsTheCooldownAtZeroAndNothingCounts)
{
    AdsTestRun run;
    run.LoadLevel();
    EXPECT_EQ(run.Ads().CurrentInterstitialAdsCooldown(), 0.0f);
    int ready = 0;
    engine::Subscription joined = AdsManager::OnInterstitialAdReady->Join([&ready] { ++ready; });
    // Two seconds in a level with the tutorial finished: everything but the start-up is in place,
    // and still no notification may come.
    run.world.StepSeconds(2.0f);
    EXPECT_EQ(ready, 0);
    run.StartAds();
    EXPECT_EQ(run.Ads().CurrentInterstitialAdsCooldown(), 180.0f);
}

// Counting needs a level scene, a finished tutorial and moving game time. Each row that does not
// count departs from the Counting row in a single condition, so a failing row points at the
// condition concerned.
TEST(AdsManager, TheCooldownCountsInLevelScenesAfterTheTutorialInGameTime)
{
    struct Case
    {
        const char* name;
        bool levelLoaded;
        // Reaches the run only through LoadLevel, so it has no effect in the LaunchSceneOnly row.
        bool tutorialFinished;
        float timeScale;
        bool counts;
    };
    const Case cases[] = {
        {"Counting", true, true, 1.0f, true},
        {"LaunchSceneOnly", false, true, 1.0f, false},
        {"DuringTheTutorial", true, false, 1.0f, false},
        {"GamePaused", true, true, 0.0f, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        AdsTestRun run;
        run.StartAds();
        if (c.levelLoaded)
        {
            run.LoadLevel(c.tutorialFinished);
        }
        // Set after the level load and before the first reading, so the load's own frame stays out
        // of the measured difference.
        run.world->SetTimeScale(c.timeScale);
        const float before = run.Ads().CurrentInterstitialAdsCooldown();
        // 60 frames of 0.05 seconds make the 3 seconds expected when counting.
        run.world.Step(60, 0.05f);
        const float counted = before - run.Ads().CurrentInterstitialAdsCooldown();
        if (c.counts)
        {
            EXPECT_NEAR(counted, 3.0f, 0.01f);
        }
        else
        {
            EXPECT_EQ(counted, 0.0f);
        }
    }
}

// The manager must notice the end of the tutorial while the level is running, without another
// level load or a restart of the cooldown.
TEST(AdsManager, TheTutorialsEndLetsTheCooldownResume)
{
    AdsTestRun run;
    run.StartAds();
    run.LoadLevel(false);
    run.world.StepSeconds(1.0f);
    // Exactly 180: not even the frame of the level load was counted during the tutorial.
    EXPECT_EQ(run.Ads().CurrentInterstitialAdsCooldown(), 180.0f);
    Velmora::SaveDataManager::Instance()->OnTutorialFinished();
    // Ten frames of 0.1 seconds take one second off, from 180 to 179.
    run.world.Step(10, 0.1f);
    EXPECT_NEAR(run.Ads().CurrentInterstitialAdsCooldown(), 179.0f, 0.01f);
}

// Walks the cooldown to just above zero and then over it, so that the notification can be pinned
// to a single frame.
TEST(AdsManager, TheReadyNotificationComesOnceOnTheFrameTheCooldownRunsOut)
{
    AdsTestRun run;
    run.StartAds();
    run.LoadLevel();
    int ready = 0;
    engine::Subscription joined = AdsManager::OnInterstitialAdReady->Join([&ready] { ++ready; });
    // The level's frame leaves about 179.98, and quarter-second steps bring that down to about
    // 0.23. Stopping at 0.3 or less guarantees that at least 0.05 is left, so the next step's
    // length cannot become negative.
    while (run.Ads().CurrentInterstitialAdsCooldown() > 0.3f)
    {
        run.world.Step(1, 0.25f);
    }
    // Sized from the current value so that 0.01 seconds remain; the 0.02 step after it then
    // crosses zero.
    run.world.Step(1, run.Ads().CurrentInterstitialAdsCooldown() - 0.01f);
    EXPECT_EQ(ready, 0);
    ASSERT_NEAR(run.Ads().CurrentInterstitialAdsCooldown(), 0.01f, 1e-5f);
    run.world.Step(1, 0.02f);
    EXPECT_EQ(ready, 1);
    // Five more seconds past zero must not raise the notification again on later frames.
    run.world.StepSeconds(5.0f);
    EXPECT_EQ(ready, 1);
}

// A failed request costs the waiting time already counted, but does not mark the first
// interstitial as shown, so the long interval stays in force.
TEST(AdsManager, ShowingAnInterstitialThatIsNotReadyWarnsAndRestartsTheCooldown)
{
    AdsTestRun run;
    run.StartAds();
    run.LoadLevel();
    // Brings the cooldown down to about 170, so that reading exactly 180 afterwards proves a
    // restart.
    run.world.StepSeconds(10.0f);
    run.Ads().ShowInterstitialAd("interstitial_ad");
    EXPECT_EQ(run.world.Log().Count("Interstitial ad is not ready"), 1);
    EXPECT_TRUE(run.mediation->interstitial->shows.empty());
    EXPECT_EQ(run.Ads().CurrentInterstitialAdsCooldown(), 180.0f);
    EXPECT_EQ(run.world->Preferences().GetInt("first_interstitial", 0), 0);
}

// The reload delay must not depend on game time or on tweens, since a pause or a level reload
// would otherwise leave the game without an interstitial.
TEST(AdsManager, EachInterstitialFailureReloadsFiveSecondsOfRealTimeLaterUntilReady)
{
    AdsTestRun run;
    run.StartAds();
    // The fake interstitial exists only once the mediation start has succeeded, so this reference
    // has to be taken after StartAds.
    testing_support::FakeInterstitialAd& ad = *run.mediation->interstitial;
    EXPECT_EQ(ad.loadCount, 1);
    // Game time stands still and every tween is killed: neither holds the reload up.
    run.world->SetTimeScale(0.0f);
    for (int failure = 1; failure <= 3; ++failure)
    {
        SCOPED_TRACE(failure);
        ad.OnAdLoadFailed.Raise(services::AdError{1, "no fill"});
        // Done after the failure has scheduled its reload, so a delay kept in a tween would be
        // lost here.
        run.world->Tweens().KillAll();
        // 4.9 seconds stay short of the delay and the next 0.2 pass it. With one load from
        // start-up, the first failure goes from 1 to 2 loads, the third from 3 to 4.
        run.world.StepSeconds(4.9f, 0.1f);
        EXPECT_EQ(ad.loadCount, failure);
        run.world.StepSeconds(0.2f, 0.1f);
        EXPECT_EQ(ad.loadCount, failure + 1);
    }

    // A close restarts the cooldown and reloads too; a failure while an advert is ready reloads nothing.
    ad.OnAdClosed.Raise();
    // The loop waited out its own reloads, so the one pending here comes from the close.
    EXPECT_EQ(run.Ads().PendingInterstitialReloads(), 1u);
    ad.ready = true;
    ad.OnAdDisplayFailed.Raise(services::AdError{2, "display"});
    EXPECT_EQ(run.Ads().PendingInterstitialReloads(), 1u);
}

// The scheduled reload belongs to the manager, which persists across scenes, and so must outlive
// both the tweens and the level it was scheduled in.
TEST(AdsManager, AReloadScheduledBeforeALevelChangeStillHappens)
{
    AdsTestRun run;
    run.StartAds();
    run.LoadLevel();
    testing_support::FakeInterstitialAd& ad = *run.mediation->interstitial;
    ad.OnAdLoadFailed.Raise(services::AdError{1, "no fill"});
    run.world.StepSeconds(1.0f);
    // A level reload kills every tween and rebuilds the scene.
    run.world->Tweens().KillAll();
    run.world.LoadAndStep(AdsTestRun::LevelScene);
    // With the second before the level change this makes at least 5.5 seconds, past the
    // five-second delay. The two loads are the one from start-up and this reload.
    run.world.StepSeconds(4.5f);
    EXPECT_EQ(ad.loadCount, 2);
}

// Follows two requests, one without a video and one with. Only one callback is kept at a time: the
// second request replaces the first, and paying uses the callback up.
TEST(AdsManager, ARewardedRequestShowsTheVideoAndPaysOnlyTheLatestCallbackOnce)
{
    AdsTestRun run;
    run.StartAds();
    run.LoadLevel();
    int changes = 0;
    engine::Subscription joined = AdsManager::OnRewardedAdAvailabilityChanged->Join([&changes] { ++changes; });

    // No video: nothing shows, the callback waits, the cooldown restarts and the change is announced.
    run.world.StepSeconds(10.0f);
    // Collects text instead of a flag, so a wrong callback or a double payment would be visible,
    // for instance as "first;second;" or "second;second;".
    std::string paid;
    run.Ads().TryToShowRewardedAd("Speed_Boost", [&paid] { paid += "first;"; });
    EXPECT_TRUE(run.mediation->rewardedShows.empty());
    EXPECT_FALSE(run.Ads().IsRewardedAdShowing());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(run.Ads().CurrentInterstitialAdsCooldown(), 180.0f);

    // The availability flag and its event are separate on the fake. The flag is set first so that
    // listeners of the announcement already find a video.
    run.mediation->rewardedAvailable = true;
    run.mediation->OnRewardedVideoAvailable.Raise();
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(run.Ads().IsRewardedAdReady());
    run.Ads().TryToShowRewardedAd("Instant_Gold", [&paid] { paid += "second;"; });
    EXPECT_EQ(run.mediation->rewardedShows, std::vector<std::string>{"Instant_Gold"});
    EXPECT_TRUE(run.Ads().IsRewardedAdShowing());
    EXPECT_EQ(changes, 3);

    run.mediation->OnRewardedVideoOpened.Raise();
    run.mediation->OnRewardedVideoRewarded.Raise(services::RewardedPlacement{"Instant_Gold", "bonus", 1});
    // A repeated reward for the same video finds no callback left and must pay nothing.
    run.mediation->OnRewardedVideoRewarded.Raise(services::RewardedPlacement{"Instant_Gold", "bonus", 1});
    run.mediation->OnRewardedVideoClosed.Raise();
    EXPECT_EQ(paid, "second;");
    EXPECT_FALSE(run.Ads().IsRewardedAdShowing());
    // The four raises above, opened, rewarded twice and closed, take the count from 3 to 7.
    EXPECT_EQ(changes, 7);
}

// A failed show ends the showing state but does not discard the callback, so a reward reported
// afterwards can still be paid.
TEST(AdsManager, AFailedOrEarlyClosedVideoLeavesTheCallbackPendingForTheNextRequestToReplace)
{
    AdsTestRun run;
    run.StartAds();
    run.mediation->rewardedAvailable = true;
    bool paid = false;
    run.Ads().TryToShowRewardedAd("Speed_Boost", [&paid] { paid = true; });
    run.mediation->OnRewardedVideoShowFailed.Raise(services::AdError{3, "failed"});
    EXPECT_FALSE(run.Ads().IsRewardedAdShowing());
    EXPECT_FALSE(paid);
    // A reward that comes later still goes to the pending callback.
    run.mediation->OnRewardedVideoRewarded.Raise(services::RewardedPlacement{});
    EXPECT_TRUE(paid);
}

// Show and hide requests made before start-up must be harmless, as there is no banner yet. Once
// one exists, each request is passed on to it once.
TEST(AdsManager, TheBannerAndItsAreaFollowLoadShowAndHideOnlyOnceABannerExists)
{
    AdsTestRun run;
    run.Ads().ShowBannerAd();
    run.Ads().HideBannerAd();
    EXPECT_FALSE(run.Ads().HasBanner());
    run.StartAds();
    testing_support::FakeBannerAd& banner = *run.mediation->banner;
    run.Ads().HideBannerAd();
    EXPECT_EQ(banner.hideCount, 1);
    run.Ads().ShowBannerAd();
    EXPECT_EQ(banner.showCount, 1);

    banner.OnAdLoadFailed.Raise(services::AdError{9, "no banner"});
    EXPECT_EQ(run.world.Log().Count("The banner ad failed to load: code 9: no banner"), 1);
    // Unlike the interstitial, a banner that fails to load is only logged; the single load is the
    // one from start-up.
    EXPECT_EQ(banner.loadCount, 1);
    banner.OnAdClicked.Raise();
    EXPECT_EQ(run.world.Log().Count("The banner ad was clicked."), 1);
}

// Checks the link from the mediation client's impression event to the analytics client, which
// works without any analytics start-up in this run.
TEST(AdsManager, ImpressionRecordsReachAnalytics)
{
    AdsTestRun run;
    run.StartAds();
    services::ImpressionData record;
    record.adNetwork = "net";
    record.adUnit = "unit";
    record.instanceName = "instance";
    // Needed for the test, because an impression without revenue is not sent.
    record.revenue = 0.0012;
    run.mediation->OnImpressionDataReady.Raise(record);
    ASSERT_EQ(run.analytics->events.size(), 1u);
    EXPECT_EQ(run.analytics->events.front().name, "ad_impression");
}

// The requirement is read anew on each call, so a changed status shows at once. An error from the
// form is logged, and the form can be opened again afterwards.
TEST(AdsManager, ThePrivacyOptionsFormReportsItsErrorAndItsRequirementIsReadFromTheConsentClient)
{
    AdsTestRun run;
    EXPECT_FALSE(AdsManager::IsPrivacyOptionsRequired());
    run.consent->privacyStatus = services::PrivacyOptionsRequirementStatus::Required;
    EXPECT_TRUE(AdsManager::IsPrivacyOptionsRequired());
    run.Ads().OpenPrivacyOptions();
    ASSERT_EQ(run.consent->privacyFormCount, 1);
    // Calls the completion that the fake has kept from OpenPrivacyOptions, which stands for the
    // form closing with an error.
    run.consent->pendingPrivacyForm(std::string("form broke"));
    EXPECT_EQ(run.world.Log().Count("Failed to show consent privacy form with error: form broke"), 1);
    run.Ads().OpenPrivacyOptions();
    run.consent->pendingPrivacyForm(std::nullopt);
    // Still the one error from the first form: closing without an error logs nothing at that
    // level.
    EXPECT_EQ(run.world.Log().CountAt(engine::LogLevel::Error), 1);
}

// A duplicate must go before it reacts to the remote configuration, or the mediation client would
// be started twice.
TEST(AdsManager, ASecondManagerRemovesItselfAndTouchesNothing)
{
    AdsTestRun run;
    engine::GameObject* second = run.world->CreateGameObject("SecondAdsManager");
    second->AddComponent<AdsManager>();
    run.world.Step();
    EXPECT_EQ(run.world.Log().Count("Trying to create a second instance of AdsManager"), 1);
    run.StartAds();
    // Two managers listening to the same static notification would have given 2.
    EXPECT_EQ(run.mediation->initCount, 1);
}
} // namespace
