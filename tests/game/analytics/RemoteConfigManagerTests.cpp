/*
 * Follows the remote configuration from registered defaults, through a fetch, to the values the
 * getters return. Most tests run the analytics start-up first, since that starts the fetch, then
 * set what the fake client will report and end the fetch with FinishFetch. Until the fetch has
 * ended the getters answer from the registered defaults; afterwards they ask the client, which
 * gives remote values only after a successful fetch was activated. The last tests use a bare world
 * to cover double registration, a read before registration and a run with no remote-configuration
 * client.
 */
#include "game/analytics/RemoteConfigManager.h"
#include "tests/game/analytics/AnalyticsTestRun.h"

#include <gtest/gtest.h>

#include <chrono>

namespace
{
using services::FetchFailureReason;
using services::LastFetchStatus;
using testing_support::AnalyticsTestRun;
using Velmora::RemoteConfigManager;

// 2024-03-05 14:07:09 UTC.
const auto FetchTime = std::chrono::system_clock::time_point(std::chrono::seconds(1709647629));
// One hour after the fetch time, so 14:07:09 becomes the 15:07:09 expected in the throttled
// message.
const auto ThrottleEnd = FetchTime + std::chrono::hours(1);

// How the fetch task itself ends, kept apart from the status the client reports. The two can
// differ: the "pending" case completes the task while the last fetch status is still Pending.
enum class Outcome
{
    Completed,
    Faulted,
    Canceled,
};

// Runs the start-up up to the fetch, ends the fetch as given and steps the frame that hands it over.
void FinishFetch(AnalyticsTestRun& run, Outcome outcome)
{
    switch (outcome)
    {
    case Outcome::Completed:
        run.remoteConfig->fetch.TrySetResult();
        break;
    case Outcome::Faulted:
        run.remoteConfig->fetch.TrySetFaulted("refused");
        break;
    case Outcome::Canceled:
        run.remoteConfig->fetch.TrySetCanceled();
        break;
    }
    // The client's info is read when the ending is handed over in this frame, so a test must set
    // the status, times and remote values before calling this function.
    run.world.Step();
}

TEST(RemoteConfigManager, EveryFetchOutcomeLogsItsLinesThenBecomesReadyAndNotifiesOnce)
{
    struct Case
    {
        const char* what;
        Outcome outcome;
        LastFetchStatus status;
        // Makes a difference only beside a Failure status: Throttled and Error each add an error
        // line, while Invalid adds none.
        FetchFailureReason reason;
        std::vector<testing_support::LogLine> lines;
        // True for the Success status alone. A task that completes with the status still Pending
        // must not activate anything.
        bool activates;
    };
    using engine::LogLevel;
    // The first line of each case follows from how the task ended, the second from the client's
    // status. Completed with Pending therefore logs "Fetch completed successfully!" and then
    // "Latest Fetch call still pending."
    const Case cases[] = {
        {"success",
         Outcome::Completed,
         LastFetchStatus::Success,
         FetchFailureReason::Invalid,
         {{LogLevel::Warning, "Fetch completed successfully!"},
          {LogLevel::Information, "Remote data loaded and ready (last fetch time 2024-03-05 14:07:09 UTC)"}},
         true},
        {"throttled",
         Outcome::Faulted,
         LastFetchStatus::Failure,
         FetchFailureReason::Throttled,
         {{LogLevel::Warning, "Fetch encountered an error"},
          {LogLevel::Error, "Fetch throttled until 2024-03-05 15:07:09 UTC"}},
         false},
        {"failed",
         Outcome::Faulted,
         LastFetchStatus::Failure,
         FetchFailureReason::Error,
         {{LogLevel::Warning, "Fetch encountered an error"}, {LogLevel::Error, "Fetch failed for unknown reason"}},
         false},
        {"failed, reason invalid",
         Outcome::Faulted,
         LastFetchStatus::Failure,
         FetchFailureReason::Invalid,
         {{LogLevel::Warning, "Fetch encountered an error"}},
         false},
        {"pending",
         Outcome::Completed,
         LastFetchStatus::Pending,
         FetchFailureReason::Invalid,
         {{LogLevel::Warning, "Fetch completed successfully!"},
          {LogLevel::Information, "Latest Fetch call still pending."}},
         false},
        {"cancelled",
         Outcome::Canceled,
         LastFetchStatus::Pending,
         FetchFailureReason::Invalid,
         {{LogLevel::Warning, "Fetch canceled."}, {LogLevel::Information, "Latest Fetch call still pending."}},
         false},
    };
    for (const Case& c : cases)
    {
        AnalyticsTestRun run;
        int raised = 0;
        // Recorded inside the handler, because a check made after the frame could not tell whether
        // readiness came before or after the notification.
        bool readyWhenRaised = false;
        engine::Subscription joined = RemoteConfigManager::OnRemoteConfigInited->Join([&] {
            ++raised;
            readyWhenRaised = RemoteConfigManager::IsRemoteConfigReady();
        });
        run.StartAnalytics();
        run.remoteConfig->info.lastFetchStatus = c.status;
        run.remoteConfig->info.lastFetchFailureReason = c.reason;
        run.remoteConfig->info.fetchTime = FetchTime;
        run.remoteConfig->info.throttledEndTime = ThrottleEnd;
        // Leaves only the lines written by the end of the fetch to be compared.
        run.world.Log().Clear();
        EXPECT_FALSE(RemoteConfigManager::IsRemoteConfigReady()) << c.what;

        FinishFetch(run, c.outcome);

        const auto& lines = run.world.Log().Lines();
        // Asserted, not merely expected: the loop below uses one index for both lists and would
        // run past the shorter one.
        ASSERT_EQ(lines.size(), c.lines.size()) << c.what;
        for (std::size_t i = 0; i < lines.size(); ++i)
        {
            EXPECT_EQ(lines[i].text, c.lines[i].text) << c.what;
            EXPECT_EQ(lines[i].level, c.lines[i].level) << c.what;
        }
        EXPECT_EQ(run.remoteConfig->activateCount, c.activates ? 1 : 0) << c.what;
        // Ready means that the fetch is over, not that it succeeded; the failed and cancelled
        // cases get here too.
        EXPECT_TRUE(RemoteConfigManager::IsRemoteConfigReady()) << c.what;
        EXPECT_EQ(raised, 1) << c.what;
        EXPECT_TRUE(readyWhenRaised) << c.what;
    }
}

TEST(RemoteConfigManager, GettersAnswerFromTheDefaultsUntilReadyThenFromTheClient)
{
    AnalyticsTestRun run;
    run.StartAnalytics();
    // The remote 90 is already in the fake, yet the getters below still answer 120, because the
    // fetch has not ended.
    run.remoteConfig->remoteValues = {{"interstitial_ads_interval", "90"}};
    EXPECT_EQ(RemoteConfigManager::GetFirstInterstitialAdsInterval(), 180.0f);
    EXPECT_EQ(RemoteConfigManager::GetInterstitialAdsInterval(), 120.0f);
    EXPECT_EQ(RemoteConfigManager::GetRemoteConfigValueOrDefault("interstitial_ads_interval", false), "120");

    run.remoteConfig->info.lastFetchStatus = LastFetchStatus::Success;
    FinishFetch(run, Outcome::Completed);
    EXPECT_EQ(RemoteConfigManager::GetInterstitialAdsInterval(), 90.0f);
    // No remote value for this key: the client answers the default it was handed.
    EXPECT_EQ(RemoteConfigManager::GetFirstInterstitialAdsInterval(), 180.0f);
    EXPECT_EQ(RemoteConfigManager::GetRemoteConfigValueOrDefault("interstitial_ads_interval", false), "90");
    // With the last argument true the default is returned even though a remote value is active:
    // "120" here against "90" on the line above.
    EXPECT_EQ(RemoteConfigManager::GetRemoteConfigValueOrDefault("interstitial_ads_interval", true), "120");
}

TEST(RemoteConfigManager, AThrottledFetchLeavesTheClientsDefaults)
{
    AnalyticsTestRun run;
    run.StartAnalytics();
    run.remoteConfig->info.lastFetchStatus = LastFetchStatus::Failure;
    run.remoteConfig->info.lastFetchFailureReason = FetchFailureReason::Throttled;
    run.remoteConfig->info.throttledEndTime = ThrottleEnd;
    // This value is there to be ignored. The failed fetch is not activated, so the interval stays
    // 120 even once the configuration is ready.
    run.remoteConfig->remoteValues = {{"interstitial_ads_interval", "90"}};
    FinishFetch(run, Outcome::Faulted);
    EXPECT_EQ(run.world.Log().CountContaining("Fetch throttled until "), 1);
    EXPECT_TRUE(RemoteConfigManager::IsRemoteConfigReady());
    EXPECT_EQ(RemoteConfigManager::GetFirstInterstitialAdsInterval(), 180.0f);
    EXPECT_EQ(RemoteConfigManager::GetInterstitialAdsInterval(), 120.0f);
}

TEST(RemoteConfigManager, ARemoteDoubleIsNarrowedToTheNearestFloat)
{
    AnalyticsTestRun run;
    run.StartAnalytics();
    run.remoteConfig->info.lastFetchStatus = LastFetchStatus::Success;
    // One value that a float cannot hold exactly, and one that is not numeric at all.
    run.remoteConfig->remoteValues = {{"first_interstitial_ads_interval", "0.1"},
                                      {"interstitial_ads_interval", "not a number"}};
    FinishFetch(run, Outcome::Completed);
    // Exact equality works because both sides narrow the same double; comparing with the double
    // 0.1 would fail.
    EXPECT_EQ(RemoteConfigManager::GetFirstInterstitialAdsInterval(), static_cast<float>(0.1));
    // Text that does not parse gives 0, not the registered default of 120.
    EXPECT_EQ(RemoteConfigManager::GetInterstitialAdsInterval(), 0.0f);
}

TEST(RemoteConfigManager, RegisteringTheDefaultsTwiceKeepsTwoEntriesWithTheFirstValues)
{
    testing_support::TestWorld world;
    RemoteConfigManager::InitDefaultsParameters();
    // The second call must neither add entries nor fail on the keys that are already present.
    RemoteConfigManager::InitDefaultsParameters();
    const auto& defaults = RemoteConfigManager::Defaults();
    ASSERT_EQ(defaults.size(), 2u);
    EXPECT_EQ(std::get<float>(defaults.at("first_interstitial_ads_interval")), 180.0f);
    EXPECT_EQ(std::get<float>(defaults.at("interstitial_ads_interval")), 120.0f);
}

TEST(RemoteConfigManager, AReadBeforeTheDefaultsIsReportedAndAnswersZero)
{
    testing_support::TestWorld world;
    // No defaults were registered in this world, so there is nothing to fall back on: the read
    // gives 0 and leaves one log line naming the key.
    EXPECT_EQ(RemoteConfigManager::GetInterstitialAdsInterval(), 0.0f);
    EXPECT_EQ(world.Log().Count("Remote config key 'interstitial_ads_interval' has no default registered."), 1);
}

TEST(RemoteConfigManager, WithoutAClientTheFetchCountsAsCancelledAndTheDefaultsServe)
{
    testing_support::TestWorld world;
    // Only the analytics fake is installed; the remote-configuration client is the one left out.
    testing_support::InstallFakeAnalytics();
    RemoteConfigManager::InitDefaultsParameters();
    const services::Task<void> fetch = RemoteConfigManager::FetchDataAsync();
    // Even with no client to wait for, the returned task does not finish inside the call but in
    // the next frame.
    EXPECT_FALSE(fetch.IsCompleted());
    world.Step();
    // The missing client is logged as a cancelled fetch, but the task handed to the caller still
    // ends in success, so a caller awaiting it sees no cancellation.
    EXPECT_TRUE(fetch.IsCompletedSuccessfully());
    EXPECT_EQ(world.Log().Count("Fetch canceled."), 1);
    EXPECT_TRUE(RemoteConfigManager::IsRemoteConfigReady());
    EXPECT_EQ(RemoteConfigManager::GetInterstitialAdsInterval(), 120.0f);
}
} // namespace
