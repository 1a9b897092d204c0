/*
 * Drives the analytics start-up from a scene object's AnalyticsInit: it begins a dependency check,
 * and a successful answer, acted on one frame later, turns on crash reports, hands the defaults to
 * the client, starts the fetch and raises the notification. The tests end the check by hand
 * through the fake client's completion source, so they decide when and how it finishes. Calls to
 * both fakes land in one shared journal, which is what lets their order be compared.
 */
#include "game/analytics/AnalyticsInit.h"
#include "game/analytics/RemoteConfigManager.h"
#include "tests/game/analytics/AnalyticsTestRun.h"

#include <gtest/gtest.h>

namespace
{
using testing_support::AnalyticsTestRun;
using testing_support::CallJournal;
using Velmora::AnalyticsInit;
using Velmora::RemoteConfigManager;

TEST(AnalyticsInit, ASuccessfulCheckStartsCrashReportsTheFlagTheFetchAndThenTheNotification)
{
    AnalyticsTestRun run;
    // Joined before the start-up and written to the journal the fakes use, so the notification
    // takes its place in the same ordered list as the client calls.
    engine::Subscription joined =
        AnalyticsInit::OnAnalyticsInitialized->Join([&run] { run.journal->push_back("OnAnalyticsInitialized"); });
    run.BeginStartUp();
    // The defaults are registered before the check begins.
    EXPECT_EQ(RemoteConfigManager::Defaults().size(), 2u);
    EXPECT_EQ(*run.journal, (CallJournal{"CheckAndFixDependencies"}));

    // The completion arrives from the client's thread and is acted on at the next frame's start.
    run.analytics->check.TrySetResult(services::DependencyStatus::Available);
    // Setting the result runs none of the follow-up by itself: the flag is still down and the
    // journal still holds only the check.
    EXPECT_FALSE(AnalyticsInit::IsInitialized());
    EXPECT_EQ(run.journal->size(), 1u);
    run.world.Step();

    const CallJournal expected = {
        "CheckAndFixDependencies", "DefaultApp", "CrashReportsFatal(true)", "SetDefaults", "Fetch(43200)",
        "OnAnalyticsInitialized"};
    EXPECT_EQ(*run.journal, expected);
    EXPECT_TRUE(AnalyticsInit::IsInitialized());
    EXPECT_TRUE(run.analytics->fatalCrashReports);
    EXPECT_EQ(run.remoteConfig->defaults.size(), 2u);
    // The fetch has been started but not ended, so the configuration is not ready although
    // analytics is.
    EXPECT_FALSE(RemoteConfigManager::IsRemoteConfigReady());
    EXPECT_TRUE(run.world.Log().Lines().empty());
}

TEST(AnalyticsInit, TheFlagIsAlreadySetWhenTheFetchStarts)
{
    // The fetch is started after the flag: an event sent from the fetch's completion goes out at once.
    AnalyticsTestRun run;
    // Nothing here ends the fetch, so a flag that is up at this point cannot be waiting for the
    // fetch's result.
    run.StartAnalytics();
    EXPECT_TRUE(AnalyticsInit::IsInitialized());
    EXPECT_EQ(run.remoteConfig->fetchCount, 1);
}

TEST(AnalyticsInit, AFailedCheckStartsNothing)
{
    struct Case
    {
        const char* what;
        std::function<void(services::TaskCompletionSource<services::DependencyStatus>&)> end;
        // The one line expected in the log, or nullptr where the log must stay empty, as for a
        // faulted or cancelled check.
        const char* error;
    };
    const Case cases[] = {
        {"unavailable", [](auto& check) { check.TrySetResult(services::DependencyStatus::UnavailableOther); },
         "[Analytics] Could not resolve all analytics dependencies: UnavailableOther"},
        {"missing", [](auto& check) { check.TrySetResult(services::DependencyStatus::UnavailableMissing); },
         "[Analytics] Could not resolve all analytics dependencies: UnavailableMissing"},
        {"faulted", [](auto& check) { check.TrySetFaulted("gone"); }, nullptr},
        {"cancelled", [](auto& check) { check.TrySetCanceled(); }, nullptr},
    };
    for (const Case& c : cases)
    {
        AnalyticsTestRun run;
        int raised = 0;
        engine::Subscription joined = AnalyticsInit::OnAnalyticsInitialized->Join([&raised] { ++raised; });
        run.BeginStartUp();
        c.end(run.analytics->check);
        // Three frames instead of the one that a success needs, so that a late follow-up would
        // show as well.
        run.world.Step(3);
        EXPECT_FALSE(AnalyticsInit::IsInitialized()) << c.what;
        EXPECT_FALSE(run.analytics->fatalCrashReports) << c.what;
        EXPECT_EQ(run.remoteConfig->fetchCount, 0) << c.what;
        EXPECT_EQ(raised, 0) << c.what;
        if (c.error != nullptr)
        {
            EXPECT_EQ(run.world.Log().Count(c.error), 1) << c.what;
            EXPECT_EQ(run.world.Log().Lines().size(), 1u) << c.what;
        }
        else
        {
            EXPECT_TRUE(run.world.Log().Lines().empty()) << c.what;
        }
    }
}

TEST(AnalyticsInit, RunsOncePerRunEvenWhenItsSceneLoadsAgain)
{
    AnalyticsTestRun run;
    run.StartAnalytics();
    // A second component wakes in a run that has already started analytics; both counts below must
    // stay at 1.
    run.world->CreateGameObject("AnalyticsInit")->AddComponent<AnalyticsInit>();
    run.world.Step(2);
    EXPECT_EQ(run.analytics->checkCount, 1);
    EXPECT_EQ(run.remoteConfig->fetchCount, 1);
}

TEST(AnalyticsInit, WithoutAnAnalyticsClientNothingStarts)
{
    // A bare world is used because AnalyticsTestRun would install the fake clients.
    testing_support::TestWorld world;
    world->CreateGameObject("AnalyticsInit")->AddComponent<AnalyticsInit>();
    world.Step(3);
    EXPECT_FALSE(AnalyticsInit::IsInitialized());
    EXPECT_FALSE(RemoteConfigManager::IsRemoteConfigReady());
    EXPECT_TRUE(world.Log().Lines().empty());
}
} // namespace
