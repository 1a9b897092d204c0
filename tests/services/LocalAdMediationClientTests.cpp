/*
 * Drives the in-process ad client frame by frame and checks what it reports, in which order, and
 * what it puts on screen. A Journal joins the signals of the client and of its ad objects and
 * writes each one down as text; a test then steps the TestWorld and compares the texts taken since
 * its last look. Started bundles a world, an initialised client, a journal and scripted taps for
 * the tests that begin after start-up. Requests are made first and their notifications are looked
 * for after a Step.
 */
#include "engine/world/World.h"
#include "services/LocalAdMediationClient.h"
#include "tests/support/InterfaceTaps.h"
#include "tests/support/ScriptedInput.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using services::AdError;
using services::AdFormat;
using services::LocalAdMediationClient;
using services::LocalAdMediationOptions;
using testing_support::FindElement;
using testing_support::ScriptedInput;
using testing_support::TapElement;
using testing_support::TestWorld;

const std::vector<AdFormat> AllFormats = {AdFormat::RewardedVideo, AdFormat::Interstitial, AdFormat::Banner};

// Immediate delays: each outcome arrives at the start of the next frame, which keeps the tests exact.
LocalAdMediationOptions Instant()
{
    LocalAdMediationOptions options;
    options.initLatency = {};
    options.loadLatency = {};
    // Both cards run for two seconds, so the tests step 2.1 seconds to get past the end and 0.5
    // seconds to stay before it.
    options.interstitialSeconds = 2.0f;
    options.rewardedSeconds = 2.0f;
    return options;
}

// Every notification of the client, in arrival order.
struct Journal
{
    std::vector<std::string> calls;
    // Holds the subscriptions as long as the journal lives. The handlers capture this, so a
    // journal must not be moved or copied once Watch has run: they would go on writing to the old
    // object.
    std::vector<engine::Subscription> joins;

    void Watch(LocalAdMediationClient& client)
    {
        joins.push_back(client.OnInitSuccess.Join([this](const auto&) { calls.push_back("InitSuccess"); }));
        joins.push_back(client.OnInitFailed.Join(
            [this](const AdError& error) { calls.push_back("InitFailed: " + error.message); }));
        joins.push_back(client.OnRewardedVideoOpened.Join([this] { calls.push_back("RewardedOpened"); }));
        joins.push_back(client.OnRewardedVideoClosed.Join([this] { calls.push_back("RewardedClosed"); }));
        joins.push_back(client.OnRewardedVideoAvailable.Join([this] { calls.push_back("RewardedAvailable"); }));
        joins.push_back(client.OnRewardedVideoUnavailable.Join([this] { calls.push_back("RewardedUnavailable"); }));
        joins.push_back(client.OnRewardedVideoShowFailed.Join(
            [this](const AdError& error) { calls.push_back("RewardedShowFailed: " + error.message); }));
        joins.push_back(client.OnRewardedVideoRewarded.Join([this](const services::RewardedPlacement& placement) {
            calls.push_back("Rewarded: " + placement.placementName);
        }));
        joins.push_back(client.OnImpressionDataReady.Join(
            [this](const services::ImpressionData& record) { calls.push_back("Impression: " + record.adUnit); }));
    }
    void Watch(services::InterstitialAd& ad)
    {
        // No load success is joined here, so a successful interstitial load leaves the journal
        // empty and has to be read from IsReady.
        joins.push_back(ad.OnAdLoadFailed.Join([this](const AdError&) { calls.push_back("LoadFailed"); }));
        joins.push_back(ad.OnAdDisplayFailed.Join(
            [this](const AdError& error) { calls.push_back("DisplayFailed: " + error.message); }));
        joins.push_back(ad.OnAdClosed.Join([this] { calls.push_back("Closed"); }));
    }
    void Watch(services::BannerAd& banner)
    {
        joins.push_back(banner.OnAdLoaded.Join([this] { calls.push_back("BannerLoaded"); }));
        joins.push_back(banner.OnAdLoadFailed.Join(
            [this](const AdError& error) { calls.push_back("BannerLoadFailed: " + error.ToString()); }));
        joins.push_back(banner.OnAdClicked.Join([this] { calls.push_back("BannerClicked"); }));
    }
    // Empties the list as it returns it, so each comparison covers just the calls since the
    // previous Take, and an extra or missing call fails the test.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

using Calls = std::vector<std::string>;

// Runs three start-ups, each in a fresh world. The missing key is tried with initSucceeds left
// true, so the failure there can come from the empty key alone.
TEST(LocalAdMediationClient, StartUpReportsItsOutcomeOnALaterFrameNeverInsideTheCall)
{
    struct Case
    {
        const char* name;
        bool succeeds;
        std::string appKey;
        Calls expected;
    };
    const Case cases[] = {
        {"Started", true, "key", {"InitSuccess"}},
        {"ServiceDown", false, "key", {"InitFailed: The mediation service could not be reached."}},
        {"NoKey", true, "", {"InitFailed: No application key was given."}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TestWorld world;
        LocalAdMediationOptions options = Instant();
        options.initSucceeds = c.succeeds;
        LocalAdMediationClient client(world.World(), options);
        Journal journal;
        journal.Watch(client);
        client.Init(c.appKey, std::nullopt, AllFormats);
        EXPECT_TRUE(journal.calls.empty());
        world.Step();
        EXPECT_EQ(journal.Take(), c.expected);
        EXPECT_EQ(client.IsInitialized(), c.expected.front() == "InitSuccess");
        // Without a start-up no ad objects are made.
        EXPECT_EQ(client.CreateInterstitial("unit") != nullptr, client.IsInitialized());
    }
}

TEST(LocalAdMediationClient, TheRewardedVideoLoadsAfterStartUpWhenFilled)
{
    for (const bool fill : {true, false})
    {
        SCOPED_TRACE(fill);
        TestWorld world;
        LocalAdMediationOptions options = Instant();
        options.rewardedFill = fill;
        LocalAdMediationClient client(world.World(), options);
        Journal journal;
        journal.Watch(client);
        client.Init("key", std::nullopt, AllFormats);
        // The first frame delivers InitSuccess and the second the outcome of the video load. The
        // video is therefore still unavailable after one Step, even with fill.
        world.Step();
        EXPECT_FALSE(client.IsRewardedVideoAvailable());
        world.Step();
        EXPECT_EQ(journal.Take(), (Calls{"InitSuccess", fill ? "RewardedAvailable" : "RewardedUnavailable"}));
        EXPECT_EQ(client.IsRewardedVideoAvailable(), fill);
    }
}

// A started client (rewarded video loaded) with a journal and scripted touches.
struct Started
{
    explicit Started(LocalAdMediationOptions options = Instant()) : client(world.World(), options)
    {
        journal.Watch(client);
        client.SetPauseGameWhileShowing(true);
        client.Init("key", std::nullopt, AllFormats);
        // One frame for InitSuccess and one for the rewarded video's outcome, which without fill
        // is RewardedUnavailable. Take then throws both away, so tests start from an empty
        // journal.
        world.Step(2);
        journal.Take();
    }

    // Declaration order matters: the client and the input are built from the world, so it comes
    // first. Destruction runs backwards and ends the journal's subscriptions before the client,
    // and the client before the world.
    TestWorld world;
    LocalAdMediationClient client;
    Journal journal;
    ScriptedInput input{world};
};

TEST(LocalAdMediationClient, InterstitialLoadFailuresComeFirstThenTheAdIsReady)
{
    LocalAdMediationOptions options = Instant();
    options.interstitialLoadFailures = 2;
    Started started(options);
    std::unique_ptr<services::InterstitialAd> ad = started.client.CreateInterstitial("unit");
    started.journal.Watch(*ad);
    // With two failures set, loads one and two end in LoadFailed and the third succeeds. The empty
    // string marks that third round, in which the journal must stay empty.
    for (const char* expected : {"LoadFailed", "LoadFailed", ""})
    {
        ad->Load();
        EXPECT_TRUE(started.journal.calls.empty());
        started.world.Step();
        EXPECT_EQ(started.journal.Take(), expected[0] != '\0' ? Calls{expected} : Calls{});
    }
    EXPECT_TRUE(ad->IsReady());

    LocalAdMediationOptions empty = Instant();
    empty.interstitialFill = false;
    Started unfilled(empty);
    std::unique_ptr<services::InterstitialAd> never = unfilled.client.CreateInterstitial("unit");
    unfilled.journal.Watch(*never);
    never->Load();
    unfilled.world.Step();
    EXPECT_EQ(unfilled.journal.Take(), Calls{"LoadFailed"});
    EXPECT_FALSE(never->IsReady());
}

TEST(LocalAdMediationClient, AShownInterstitialCoversTheScreenAndPausesTheGameUntilClosed)
{
    Started started;
    // A scale other than 1 shows that closing restores the scale from before the ad, not a fixed
    // 1.0.
    started.world->SetTimeScale(0.5f);
    std::unique_ptr<services::InterstitialAd> ad = started.client.CreateInterstitial("unit");
    started.journal.Watch(*ad);
    ad->Load();
    started.world.Step();
    ad->Show("interstitial_ad");
    EXPECT_FALSE(started.client.Screen().IsCardOpen());
    started.world.Step();
    ASSERT_TRUE(started.client.Screen().IsCardOpen());
    EXPECT_EQ(started.journal.Take(), Calls{"Impression: interstitial"});
    // Showing uses the loaded ad up, so IsReady drops while the card is still open.
    EXPECT_FALSE(ad->IsReady());
    EXPECT_EQ(started.world->TimeScale(), 0.0f);

    // The card shows its placement and counts real time while game time stands still.
    started.world->UI().RefreshLayout();
    ASSERT_NE(FindElement(started.world.World(), "Placement"), nullptr);
    // No CloseButton may exist before interstitialSeconds are over. With the limit at 2.0, the 2.1
    // seconds stepped below are enough to make it appear.
    EXPECT_EQ(FindElement(started.world.World(), "CloseButton"), nullptr);
    started.world.StepSeconds(2.1f);
    ASSERT_TRUE(TapElement(started.world, started.input, "CloseButton"));
    // The card is gone once the tap is done, whereas the Closed signal and the old time scale are
    // looked for one Step later.
    EXPECT_FALSE(started.client.Screen().IsCardOpen());
    started.world.Step();
    EXPECT_EQ(started.journal.Take(), Calls{"Closed"});
    EXPECT_EQ(started.world->TimeScale(), 0.5f);
}

TEST(LocalAdMediationClient, ShowingAnInterstitialThatIsNotReadyOrFailsReportsADisplayFailure)
{
    // The flag picks both the state and the option: false shows an ad that was never loaded, true
    // loads one and makes its display fail. Either way there must be no impression, no card and no
    // pause left behind.
    for (const bool loaded : {false, true})
    {
        SCOPED_TRACE(loaded);
        LocalAdMediationOptions options = Instant();
        options.interstitialDisplayFails = loaded;
        Started started(options);
        std::unique_ptr<services::InterstitialAd> ad = started.client.CreateInterstitial("unit");
        started.journal.Watch(*ad);
        if (loaded)
        {
            ad->Load();
            started.world.Step();
        }
        ad->Show("interstitial_ad");
        started.world.Step();
        EXPECT_EQ(started.journal.Take(), Calls{loaded ? "DisplayFailed: The interstitial could not be shown."
                                                       : "DisplayFailed: The interstitial is not ready."});
        EXPECT_FALSE(started.client.Screen().IsCardOpen());
        EXPECT_EQ(started.world->TimeScale(), 1.0f);
    }
}

// The reward depends on the seconds watched. 2.1 passes the 2.0 of rewardedSeconds, which gives
// CloseButton and a Rewarded call ahead of RewardedClosed; 0.5 still offers SkipButton, whose tap
// ends in RewardedClosed alone.
TEST(LocalAdMediationClient, ARewardedVideoPaysOnlyWhenItRanToItsEnd)
{
    struct Case
    {
        const char* name;
        const char* button;
        float watched;
        Calls expected;
    };
    const Case cases[] = {
        {"WatchedAndClosed", "CloseButton", 2.1f, {"Rewarded: Speed_Boost", "RewardedClosed"}},
        {"SkippedEarly", "SkipButton", 0.5f, {"RewardedClosed"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Started started;
        ASSERT_TRUE(started.client.IsRewardedVideoAvailable());
        started.client.ShowRewardedVideo("Speed_Boost");
        EXPECT_TRUE(started.journal.calls.empty());
        started.world.Step();
        // Opening reports three calls in one frame and in this order. The video counts as used
        // from here on, before it has been watched or skipped.
        EXPECT_EQ(started.journal.Take(),
                  (Calls{"RewardedOpened", "RewardedUnavailable", "Impression: rewarded_video"}));
        EXPECT_FALSE(started.client.IsRewardedVideoAvailable());
        EXPECT_EQ(started.world->TimeScale(), 0.0f);

        started.world.StepSeconds(c.watched);
        ASSERT_TRUE(TapElement(started.world, started.input, c.button));
        started.world.Step();
        EXPECT_EQ(started.journal.Take(), c.expected);
        EXPECT_EQ(started.world->TimeScale(), 1.0f);
        // The next video loads after the close.
        started.world.Step();
        EXPECT_EQ(started.journal.Take(), Calls{"RewardedAvailable"});
    }
}

// Two causes with two texts: a loaded video whose show is made to fail, and no video at all. Since
// the whole journal is compared, neither may report RewardedOpened, an impression or a close.
TEST(LocalAdMediationClient, ARewardedVideoThatCannotShowReportsAShowFailure)
{
    LocalAdMediationOptions failing = Instant();
    failing.rewardedShowFails = true;
    Started started(failing);
    started.client.ShowRewardedVideo("Instant_Gold");
    started.world.Step();
    EXPECT_EQ(started.journal.Take(), Calls{"RewardedShowFailed: The rewarded video could not be shown."});
    EXPECT_FALSE(started.client.Screen().IsCardOpen());

    LocalAdMediationOptions unfilled = Instant();
    unfilled.rewardedFill = false;
    Started empty(unfilled);
    empty.client.ShowRewardedVideo("Instant_Gold");
    empty.world.Step();
    EXPECT_EQ(empty.journal.Take(), Calls{"RewardedShowFailed: No rewarded video is available."});
}

TEST(LocalAdMediationClient, TheBannerStripShowsOnLoadHidesAndReportsClicks)
{
    Started started;
    std::unique_ptr<services::BannerAd> banner = started.client.CreateBanner("unit", services::BannerOptions{});
    started.journal.Watch(*banner);
    banner->Load();
    started.world.Step();
    EXPECT_EQ(started.journal.Take(), (Calls{"Impression: banner", "BannerLoaded"}));
    EXPECT_TRUE(started.client.Screen().IsBannerShown());

    // A strip the full width of the screen along its bottom edge.
    started.world->UI().RefreshLayout();
    // Read after RefreshLayout, so the rect belongs to the strip as it is now laid out. Screen y
    // runs upwards, so the bottom edge is y equal to 0.
    const engine::Rect strip = FindElement(started.world.World(), "Strip")->ScreenRect();
    EXPECT_FLOAT_EQ(strip.y, 0.0f);
    EXPECT_FLOAT_EQ(strip.width, static_cast<float>(started.world->ScreenWidth()));
    EXPECT_GT(strip.height, 0.0f);

    ASSERT_TRUE(TapElement(started.world, started.input, "Strip"));
    started.world.Step();
    EXPECT_EQ(started.journal.Take(), Calls{"BannerClicked"});

    banner->Hide();
    started.world.Step();
    EXPECT_FALSE(started.client.Screen().IsBannerShown());
    // Show brings a hidden strip back within the call and without another Load, while the effects
    // of Hide and Destroy are checked after a Step.
    banner->Show();
    EXPECT_TRUE(started.client.Screen().IsBannerShown());
    banner->Destroy();
    started.world.Step();
    EXPECT_FALSE(started.client.Screen().IsBannerShown());
}

TEST(LocalAdMediationClient, ABannerWithoutFillReportsTheFailureAndShowsNothing)
{
    LocalAdMediationOptions options = Instant();
    options.bannerFill = false;
    Started started(options);
    std::unique_ptr<services::BannerAd> banner = started.client.CreateBanner("unit", services::BannerOptions{});
    started.journal.Watch(*banner);
    banner->Load();
    started.world.Step();
    EXPECT_EQ(started.journal.Take(), Calls{"BannerLoadFailed: code 2001: No banner to show."});
    banner->Show();
    EXPECT_FALSE(started.client.Screen().IsBannerShown());
}

TEST(LocalAdMediationClient, NothingArrivesForAnAdObjectDestroyedWhileItsLoadWasUnderway)
{
    Started started;
    std::unique_ptr<services::InterstitialAd> ad = started.client.CreateInterstitial("unit");
    started.journal.Watch(*ad);
    ad->Load();
    // The load's outcome is still pending when the ad is destroyed and released. Two steps go past
    // the frame on which it would have arrived; a delivery then would reach an object that no
    // longer exists.
    ad->Destroy();
    ad.reset();
    started.world.Step(2);
    EXPECT_TRUE(started.journal.calls.empty());
}

TEST(LocalAdMediationClient, OptionsComeFromTheSettingsAndBadMembersKeepTheirDefaults)
{
    TestWorld world;
    // A null impression_revenue means no revenue and is not a bad member: the warning count
    // further down leaves no room for one from this text.
    const LocalAdMediationOptions read = LocalAdMediationOptions::FromSettings(R"({"local_ads": {
        "init_latency_ms": 0, "load_latency_ms": 250, "init_succeeds": false, "interstitial_fill": false,
        "rewarded_fill": false, "banner_fill": false, "interstitial_load_failures": 3,
        "interstitial_display_fails": true, "rewarded_show_fails": true, "interstitial_seconds": 1.5,
        "rewarded_seconds": 4, "impression_revenue": null}})");
    EXPECT_EQ(read.initLatency.count(), 0);
    EXPECT_EQ(read.loadLatency.count(), 250);
    EXPECT_FALSE(read.initSucceeds);
    EXPECT_FALSE(read.interstitialFill);
    EXPECT_FALSE(read.rewardedFill);
    EXPECT_FALSE(read.bannerFill);
    EXPECT_EQ(read.interstitialLoadFailures, 3);
    EXPECT_TRUE(read.interstitialDisplayFails);
    EXPECT_TRUE(read.rewardedShowFails);
    EXPECT_FLOAT_EQ(read.interstitialSeconds, 1.5f);
    EXPECT_FLOAT_EQ(read.rewardedSeconds, 4.0f);
    EXPECT_FALSE(read.impressionRevenue.has_value());

    const LocalAdMediationOptions defaults;
    const LocalAdMediationOptions bad =
        LocalAdMediationOptions::FromSettings(R"({"local_ads": {"rewarded_fill": "no", "rewarded_seconds": true}})");
    EXPECT_EQ(bad.rewardedFill, defaults.rewardedFill);
    EXPECT_FLOAT_EQ(bad.rewardedSeconds, defaults.rewardedSeconds);
    // One warning for each bad member: a text where a flag belongs, and a flag where a number
    // belongs. The count is taken before the unparsable text below is read, so whatever that logs
    // does not matter here.
    EXPECT_EQ(world.Log().CountAt(engine::LogLevel::Warning), 2);
    EXPECT_TRUE(LocalAdMediationOptions::FromSettings("not json").interstitialFill);
}
} // namespace
