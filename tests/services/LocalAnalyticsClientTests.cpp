/*
 * Checks the two sides of the local analytics client: a dependency check that ends as a task, and
 * events that become one JSON object per line. The task's continuation runs on the main thread, so
 * the test keeps stepping its world until the answer is in. Events go to the configured file, or
 * to the log when no file is set or the file cannot be written.
 */
#include "services/LocalAnalyticsClient.h"
#include "tests/services/AsyncSteps.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace
{
using services::DependencyStatus;
using services::LocalAnalyticsClient;
using services::LocalAnalyticsOptions;
using testing_support::StepUntil;
using testing_support::TestWorld;

// A file that cannot be opened gives an empty list, so a missing file shows up as a failed
// comparison with the expected lines.
std::vector<std::string> ReadLines(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
    {
        lines.push_back(line);
    }
    return lines;
}

TEST(LocalAnalyticsClient, TheDependencyCheckAnswersFromItsThreadThroughTheMainThread)
{
    struct Case
    {
        // No value makes the task fault. Its Result is then empty too, so the same member serves
        // as the expected result in all three cases.
        std::optional<DependencyStatus> answer;
        services::TaskStatus status;
    };
    const Case cases[] = {{DependencyStatus::Available, services::TaskStatus::RanToCompletion},
                          {DependencyStatus::UnavailableUpdating, services::TaskStatus::RanToCompletion},
                          {std::nullopt, services::TaskStatus::Faulted}};
    for (const Case& c : cases)
    {
        TestWorld world;
        LocalAnalyticsOptions options;
        options.checkLatency = std::chrono::milliseconds(5);
        options.checkStatus = c.answer;
        LocalAnalyticsClient client(options);
        std::optional<services::TaskStatus> seen;
        std::optional<DependencyStatus> status;
        client.CheckAndFixDependenciesAsync().ContinueWithOnMainThread(
            [&](const services::Task<DependencyStatus>& check) {
                seen = check.Status();
                status = check.Result();
            });
        ASSERT_TRUE(StepUntil(world, [&] { return seen.has_value(); }));
        EXPECT_EQ(*seen, c.status);
        EXPECT_EQ(status, c.answer);
    }
}

TEST(LocalAnalyticsClient, EventsAndTheCrashSwitchAreRecordedAsJsonLines)
{
    TestWorld world(testing_support::WithDataDirectory());
    const auto file = world.DataDirectory() / "analytics_events.jsonl";
    {
        // The client lives in its own block, so the file is read back after the client is gone and
        // the test does not depend on when lines are flushed.
        LocalAnalyticsOptions options;
        options.eventsFile = file;
        LocalAnalyticsClient client(options);
        client.SetReportUncaughtExceptionsAsFatal(true);
        client.LogEvent("Tutorial_Start");
        // One parameter of each kind: the numbers must come out bare, the text quoted, and all in
        // the order given.
        const services::AnalyticsParameter parameters[] = {
            {"level", std::int64_t{3}}, {"value", 0.5}, {"ad_origin", std::string("Free_Wagon")}};
        client.LogEvent("Theme_Completed", parameters);
        EXPECT_TRUE(client.ReportsUncaughtExceptionsAsFatal());
    }
    EXPECT_EQ(ReadLines(file),
              (std::vector<std::string>{
                  R"({"crash_reports_fatal":true})",
                  R"({"event":"Tutorial_Start","parameters":{}})",
                  R"({"event":"Theme_Completed","parameters":{"level":3,"value":0.5,"ad_origin":"Free_Wagon"}})",
              }));
    EXPECT_TRUE(world.Log().Lines().empty());
}

TEST(LocalAnalyticsClient, WithoutAFileEventsGoToTheLog)
{
    TestWorld world;
    LocalAnalyticsClient client;
    client.LogEvent("Tutorial_Sell");
    EXPECT_EQ(world.Log().Count(R"([LocalAnalytics] {"event":"Tutorial_Sell","parameters":{}})"), 1);
}

TEST(LocalAnalyticsClient, AnUnwritableFileFallsBackToTheLogWithAWarning)
{
    TestWorld world;
    LocalAnalyticsOptions options;
    // On Linux, /proc is kept by the kernel and takes no new directories or files, so opening this
    // path fails whatever rights the test runs with.
    options.eventsFile = "/proc/velmora-cannot-write/events.jsonl";
    LocalAnalyticsClient client(options);
    client.LogEvent("Tutorial_Buy");
    EXPECT_EQ(world.Log().CountAt(engine::LogLevel::Warning), 1);
    EXPECT_EQ(world.Log().CountContaining("Tutorial_Buy"), 1);
}
} // namespace
