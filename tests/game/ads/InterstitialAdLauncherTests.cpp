/*
 * Checks the countdown shown before an interstitial: it appears on the ready notification, counts
 * three seconds of game time through its label and then asks the advert manager for the advert.
 * CountdownRun prepares a started manager in a level that holds the countdown, and the tests raise
 * the notification themselves instead of waiting for the cooldown. Rewarded requests reach the
 * countdown through the manager it registered with, which is how a running count is stopped.
 */
#include "engine/ui/Text.h"
#include "game/ads/InterstitialAdLauncher.h"
#include "tests/game/ads/AdsTestRun.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using testing_support::AdsTestRun;
using Velmora::AdsManager;
using Velmora::InterstitialAdLauncher;

// A started advert manager in a level scene with a countdown, the tutorial finished.
struct CountdownRun
{
    // The order matters: the level scene reads withLauncher while it is being built, so the flag
    // must be set before LoadLevel.
    CountdownRun()
    {
        run.withLauncher = true;
        run.StartAds();
        run.LoadLevel();
    }

    // The countdown belongs to the level scene, so this may be used only while that scene is
    // loaded.
    [[nodiscard]] InterstitialAdLauncher& Launcher() { return *run.Launcher(); }
    [[nodiscard]] bool Shown() { return Launcher().GetGameObject().ActiveSelf(); }
    [[nodiscard]] std::string Label() { return Launcher()._adText->text; }
    // Raises the static notification directly, which spares stepping through the 180-second
    // cooldown.
    void Ready() { AdsManager::OnInterstitialAdReady->Raise(); }

    AdsTestRun run;
};

TEST(InterstitialAdLauncher, WakesHiddenAndRegistersWithTheAdvertManager)
{
    CountdownRun countdown;
    EXPECT_FALSE(countdown.Shown());
    EXPECT_FALSE(countdown.Launcher().IsRunning());
    // The registration is what lets a rewarded request stop it.
    countdown.Ready();
    countdown.run.Ads().TryToShowRewardedAd("Speed_Boost", nullptr);
    EXPECT_FALSE(countdown.Shown());
}

// The count runs the same whether or not an interstitial is ready; readiness matters only when the
// request is made. A shown advert switches the cooldown to 120 seconds, a refused one leaves it at
// 180.
TEST(InterstitialAdLauncher, CountsThreeSecondsOfGameTimeThenAsksForTheInterstitial)
{
    struct Case
    {
        const char* name;
        bool ready;
    };
    for (const Case c : {Case{"Ready", true}, Case{"NotReady", false}})
    {
        SCOPED_TRACE(c.name);
        CountdownRun countdown;
        countdown.run.mediation->interstitial->ready = c.ready;
        countdown.Ready();
        EXPECT_TRUE(countdown.Shown());
        EXPECT_TRUE(countdown.Launcher().IsRunning());
        for (const char* label : {"AD WILL START IN 3", "AD WILL START IN 2", "AD WILL START IN 1"})
        {
            EXPECT_EQ(countdown.Label(), label);
            EXPECT_TRUE(countdown.Shown());
            // Ten frames of 0.1 seconds per label, so the third pass ends the three seconds and
            // makes the request.
            countdown.run.world.Step(10, 0.1f);
        }
        EXPECT_FALSE(countdown.Shown());
        EXPECT_FALSE(countdown.Launcher().IsRunning());
        EXPECT_EQ(countdown.run.mediation->interstitial->shows.size(), c.ready ? 1u : 0u);
        if (c.ready)
        {
            EXPECT_EQ(countdown.run.mediation->interstitial->shows.front(), "interstitial_ad");
        }
        EXPECT_EQ(countdown.run.world.Log().Count("Interstitial ad is not ready"), c.ready ? 0 : 1);
        // The cooldown restarted with the request.
        EXPECT_EQ(countdown.run.Ads().CurrentInterstitialAdsCooldown(), c.ready ? 120.0f : 180.0f);
    }
}

// 1.5 seconds are counted, two seconds pass at a time scale of zero, and the count must go on from
// 1.5.
TEST(InterstitialAdLauncher, APauseOfGameTimeDelaysTheRequestByItsLength)
{
    CountdownRun countdown;
    countdown.run.mediation->interstitial->ready = true;
    countdown.Ready();
    countdown.run.world.Step(15, 0.1f);
    countdown.run.world->SetTimeScale(0.0f);
    countdown.run.world.Step(20, 0.1f);
    EXPECT_EQ(countdown.Label(), "AD WILL START IN 2");
    countdown.run.world->SetTimeScale(1.0f);
    // Brings the counted time to 2.9 seconds, just short of the request; the two frames after it
    // reach 3.1.
    countdown.run.world.Step(14, 0.1f);
    EXPECT_TRUE(countdown.run.mediation->interstitial->shows.empty());
    countdown.run.world.Step(2, 0.1f);
    EXPECT_EQ(countdown.run.mediation->interstitial->shows.size(), 1u);
}

TEST(InterstitialAdLauncher, ARewardedRequestDuringTheCountStopsItAndNoInterstitialIsAskedFor)
{
    CountdownRun countdown;
    countdown.run.mediation->interstitial->ready = true;
    countdown.Ready();
    // 2.5 seconds in, half a second before the request would be made.
    countdown.run.world.Step(25, 0.1f);
    ASSERT_EQ(countdown.Label(), "AD WILL START IN 1");
    countdown.run.Ads().TryToShowRewardedAd("Speed_Boost", nullptr);
    EXPECT_FALSE(countdown.Shown());
    EXPECT_FALSE(countdown.Launcher().IsRunning());
    EXPECT_EQ(countdown.run.Ads().CurrentInterstitialAdsCooldown(), 180.0f);
    // Three seconds are far more than the half second that was left, so a count that was only
    // hidden would have asked by now.
    countdown.run.world.Step(30, 0.1f);
    EXPECT_TRUE(countdown.run.mediation->interstitial->shows.empty());
}

// The second notification must replace the running count, not start another beside it.
TEST(InterstitialAdLauncher, ASecondNotificationRestartsTheCountFromThree)
{
    CountdownRun countdown;
    countdown.run.mediation->interstitial->ready = true;
    countdown.Ready();
    countdown.run.world.Step(15, 0.1f);
    countdown.Ready();
    EXPECT_TRUE(countdown.Shown());
    EXPECT_EQ(countdown.Label(), "AD WILL START IN 3");
    // 2.5 seconds after the restart but 4 after the first notification, so a surviving first count
    // would already have shown its advert.
    countdown.run.world.Step(25, 0.1f);
    EXPECT_TRUE(countdown.run.mediation->interstitial->shows.empty());
    countdown.run.world.Step(6, 0.1f);
    EXPECT_EQ(countdown.run.mediation->interstitial->shows.size(), 1u);
}

// The countdown goes with its scene, and its pending request must go with it.
TEST(InterstitialAdLauncher, ASceneChangeDuringTheCountEndsItWithoutARequest)
{
    CountdownRun countdown;
    countdown.run.mediation->interstitial->ready = true;
    countdown.Ready();
    countdown.run.world.Step(10, 0.1f);
    countdown.run.world->LoadScene(AdsTestRun::LaunchScene);
    // Four seconds cover the two that were left of the count.
    countdown.run.world.Step(40, 0.1f);
    EXPECT_TRUE(countdown.run.mediation->interstitial->shows.empty());
    // The manager's registration outlived the countdown; a rewarded request after it does not crash.
    countdown.run.Ads().TryToShowRewardedAd("Speed_Boost", nullptr);
}
} // namespace
