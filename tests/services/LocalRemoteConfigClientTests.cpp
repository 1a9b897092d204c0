/*
 * Exercises the local remote config client from fetch to activation, along with its cache file and
 * the conversion of values to and from text. Options builds a client set-up around a Clock that
 * the test moves by hand, and FetchAndWait steps the world until the fetch task has ended. A
 * fetched value is not visible until ActivateAsync; before that, GetValue answers from the cache,
 * the defaults or a static zero. The age of the last fetch, measured on that clock, decides
 * whether the server is asked again.
 */
#include "services/LocalRemoteConfigClient.h"
#include "tests/services/AsyncSteps.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace
{
using services::ConfigValueSource;
using services::FetchFailureReason;
using services::LastFetchStatus;
using services::LocalFetchOutcome;
using services::LocalRemoteConfigClient;
using services::LocalRemoteConfigOptions;
using services::TaskStatus;
using testing_support::StepUntil;
using testing_support::TestWorld;
using namespace std::chrono_literals;

// 1709640000 is 19787 full days of 86400 seconds plus 43200, hence noon in UTC. Being whole
// seconds, it survives the milliseconds of the cache file unchanged.
const auto Noon = std::chrono::system_clock::time_point(std::chrono::seconds(1709640000));

struct Clock
{
    std::chrono::system_clock::time_point now = Noon;
};

LocalRemoteConfigOptions Options(std::shared_ptr<Clock> clock, LocalFetchOutcome outcome = LocalFetchOutcome::Success)
{
    LocalRemoteConfigOptions options;
    options.fetchLatency = 2ms;
    options.outcome = outcome;
    options.serverValues = {{"interstitial_ads_interval", "90"}};
    // Captures the shared pointer by value: the test can move the time after the client is built,
    // and the clock stays alive even when the caller keeps no pointer of its own.
    options.clock = [clock] { return clock->now; };
    return options;
}

// Fetches and waits for the task to end on the main thread; its status.
TaskStatus FetchAndWait(TestWorld& world, LocalRemoteConfigClient& client, std::chrono::seconds expiry = 12h)
{
    std::optional<TaskStatus> seen;
    client.FetchAsync(expiry).ContinueWithOnMainThread([&seen](const services::Task<void>& t) { seen = t.Status(); });
    // EXPECT rather than ASSERT, because an ASSERT needs a function that returns void. If the wait
    // gives up, Running is returned, which matches none of the statuses the tests expect.
    EXPECT_TRUE(StepUntil(world, [&] { return seen.has_value(); }));
    return seen.value_or(TaskStatus::Running);
}

TEST(LocalRemoteConfigClient, EachOutcomeEndsTheTaskAndWritesTheFetchRecord)
{
    struct Case
    {
        LocalFetchOutcome outcome;
        TaskStatus task;
        LastFetchStatus status;
        FetchFailureReason reason;
    };
    // Cancelling leaves the record at Pending with no failure reason, whereas a throttled fetch
    // counts as a failure with a reason of its own.
    const Case cases[] = {
        {LocalFetchOutcome::Success, TaskStatus::RanToCompletion, LastFetchStatus::Success,
         FetchFailureReason::Invalid},
        {LocalFetchOutcome::Failure, TaskStatus::Faulted, LastFetchStatus::Failure, FetchFailureReason::Error},
        {LocalFetchOutcome::Throttled, TaskStatus::Faulted, LastFetchStatus::Failure, FetchFailureReason::Throttled},
        {LocalFetchOutcome::Canceled, TaskStatus::Canceled, LastFetchStatus::Pending, FetchFailureReason::Invalid},
    };
    for (const Case& c : cases)
    {
        TestWorld world;
        auto clock = std::make_shared<Clock>();
        LocalRemoteConfigClient client(Options(clock, c.outcome));
        EXPECT_EQ(FetchAndWait(world, client), c.task) << static_cast<int>(c.outcome);
        const services::ConfigInfo info = client.Info();
        EXPECT_EQ(info.lastFetchStatus, c.status) << static_cast<int>(c.outcome);
        EXPECT_EQ(info.lastFetchFailureReason, c.reason) << static_cast<int>(c.outcome);
        if (c.outcome == LocalFetchOutcome::Success)
        {
            EXPECT_EQ(info.fetchTime, Noon);
        }
        if (c.outcome == LocalFetchOutcome::Throttled)
        {
            EXPECT_EQ(info.throttledEndTime, Noon + 1h);
        }
    }
}

TEST(LocalRemoteConfigClient, ValuesComeFromTheDefaultsUntilTheFetchedOnesAreActivated)
{
    TestWorld world;
    auto clock = std::make_shared<Clock>();
    LocalRemoteConfigClient client(Options(clock));
    client.SetDefaultsAsync({{"interstitial_ads_interval", 120.0f}, {"first_interstitial_ads_interval", 180.0f}});
    EXPECT_EQ(client.GetValue("interstitial_ads_interval").DoubleValue(), 120.0);
    EXPECT_EQ(client.GetValue("interstitial_ads_interval").Source(), ConfigValueSource::Default);
    EXPECT_EQ(client.GetValue("unknown").Source(), ConfigValueSource::Static);
    EXPECT_EQ(client.GetValue("unknown").DoubleValue(), 0.0);

    ASSERT_EQ(FetchAndWait(world, client), TaskStatus::RanToCompletion);
    // The fetch has brought "90", but the default of 120 must stay in force until activation.
    EXPECT_EQ(client.GetValue("interstitial_ads_interval").StringValue(), "120");
    EXPECT_EQ(client.ActivateAsync().Result(), true);
    // Nothing new has been fetched since the first activation, so the second reports false and the
    // values stay.
    EXPECT_EQ(client.ActivateAsync().Result(), false);
    EXPECT_EQ(client.GetValue("interstitial_ads_interval").DoubleValue(), 90.0);
    EXPECT_EQ(client.GetValue("interstitial_ads_interval").Source(), ConfigValueSource::Remote);
    // The server has no value for this key, so its default still answers after activation.
    EXPECT_EQ(client.GetValue("first_interstitial_ads_interval").StringValue(), "180");
}

TEST(LocalRemoteConfigClient, AFetchWithinTheCacheExpiryDoesNotAskTheServer)
{
    TestWorld world;
    auto clock = std::make_shared<Clock>();
    LocalRemoteConfigClient client(Options(clock));
    ASSERT_EQ(FetchAndWait(world, client), TaskStatus::RanToCompletion);
    clock->now += 11h;
    ASSERT_EQ(FetchAndWait(world, client), TaskStatus::RanToCompletion);
    EXPECT_EQ(client.ServerFetchCount(), 1);
    // Now 13 hours after the only server fetch, past the 12 of the expiry. Had the cached answer
    // at 11 hours renewed the fetch time, the age would be 2 hours and the server would not be
    // asked.
    clock->now += 2h;
    ASSERT_EQ(FetchAndWait(world, client), TaskStatus::RanToCompletion);
    EXPECT_EQ(client.ServerFetchCount(), 2);
    EXPECT_EQ(client.Info().fetchTime, Noon + 13h);
}

TEST(LocalRemoteConfigClient, AThrottledClientRefusesUntilTheThrottleEnds)
{
    TestWorld world;
    auto clock = std::make_shared<Clock>();
    LocalRemoteConfigOptions options = Options(clock, LocalFetchOutcome::Throttled);
    LocalRemoteConfigClient client(options);
    ASSERT_EQ(FetchAndWait(world, client), TaskStatus::Faulted);
    clock->now += 30min;
    ASSERT_EQ(FetchAndWait(world, client), TaskStatus::Faulted);
    // The second refusal keeps the first throttle's end.
    EXPECT_EQ(client.Info().throttledEndTime, Noon + 1h);
}

TEST(LocalRemoteConfigClient, TheActivatedValuesAndTheirFetchTimeOutliveTheRun)
{
    TestWorld world(testing_support::WithDataDirectory());
    auto clock = std::make_shared<Clock>();
    LocalRemoteConfigOptions options = Options(clock);
    options.cacheFile = world.DataDirectory() / "remote_config_cache.json";
    {
        LocalRemoteConfigClient client(options);
        ASSERT_EQ(FetchAndWait(world, client), TaskStatus::RanToCompletion);
        client.ActivateAsync();
    }
    LocalRemoteConfigClient next(options);
    // The new client has neither fetched nor activated, so both the value and the fetch time come
    // from the cache file.
    EXPECT_EQ(next.GetValue("interstitial_ads_interval").DoubleValue(), 90.0);
    EXPECT_EQ(next.Info().fetchTime, Noon);
    clock->now += 1h;
    ASSERT_EQ(FetchAndWait(world, next), TaskStatus::RanToCompletion);
    EXPECT_EQ(next.ServerFetchCount(), 0);
}

TEST(LocalRemoteConfigClient, AnUnreadableCacheFileIsIgnoredWithAWarning)
{
    TestWorld world(testing_support::WithDataDirectory());
    LocalRemoteConfigOptions options = Options(std::make_shared<Clock>());
    options.cacheFile = world.DataDirectory() / "remote_config_cache.json";
    // The temporary stream is closed at the end of this statement, so the broken text is on disk
    // before the client reads it.
    std::ofstream(options.cacheFile) << "{ not json";
    LocalRemoteConfigClient client(options);
    EXPECT_EQ(client.GetValue("interstitial_ads_interval").Source(), ConfigValueSource::Static);
    EXPECT_EQ(world.Log().CountAt(engine::LogLevel::Warning), 1);
}

// The cache file and the expiry come from outside: a fetch time beyond the clock's range reads as the range's end,
// and any age compares with any expiry without overflowing, so the cache-or-server choice stays right.
TEST(LocalRemoteConfigClient, CacheTimesAndExpiriesBeyondTheClockSaturate)
{
    using SystemClock = std::chrono::system_clock;
    // Cut to milliseconds, the unit of the cache file, since the clock's own limit may be finer
    // than the file can express.
    const SystemClock::time_point latest =
        std::chrono::time_point_cast<std::chrono::milliseconds>(SystemClock::time_point::max());
    const SystemClock::time_point earliest =
        std::chrono::time_point_cast<std::chrono::milliseconds>(SystemClock::time_point::min());
    const std::string noon =
        std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(Noon.time_since_epoch()).count());
    struct Case
    {
        // Kept as text because one case, 18446744073709551615, fits no signed 64-bit number.
        std::string fetchTimeMs;
        std::chrono::seconds expiry;
        SystemClock::time_point cachedFetchTime;
        int serverFetches;
    };
    // With a clock of 64-bit nanoseconds the last whole millisecond is 9223372036854, so
    // 9223372036855 is the first beyond it. The earliest time lies about 10.9 billion seconds
    // before Noon, more than such a clock can hold as a difference, yet it must count as older
    // than 12 hours. A latest time lies in the future: its negative age is below 12 hours, so the
    // cache answers, but above the hugely negative expiry, so the server is asked.
    const std::vector<Case> cases = {
        {"9223372036855", 12h, latest, 0},
        {"18446744073709551615", 12h, latest, 0},
        {"9223372036855", std::chrono::seconds(-9223372036854), latest, 1},
        {"-9223372036855", 12h, earliest, 1},
        {"-9223372036854775808", std::chrono::seconds::max(), earliest, 0},
        {noon, std::chrono::seconds(-9223372036854), Noon, 1},
        {noon, std::chrono::seconds::min(), Noon, 1},
        {noon, std::chrono::seconds::max(), Noon, 0},
    };
    for (const Case& c : cases)
    {
        TestWorld world(testing_support::WithDataDirectory());
        LocalRemoteConfigOptions options = Options(std::make_shared<Clock>());
        options.cacheFile = world.DataDirectory() / "remote_config_cache.json";
        std::ofstream(options.cacheFile) << R"({"fetch_time_ms":)" << c.fetchTimeMs
                                         << R"(,"values":{"interstitial_ads_interval":"45"}})";
        LocalRemoteConfigClient client(options);
        EXPECT_EQ(client.Info().fetchTime, c.cachedFetchTime) << c.fetchTimeMs;
        EXPECT_EQ(client.GetValue("interstitial_ads_interval").StringValue(), "45") << c.fetchTimeMs;
        ASSERT_EQ(FetchAndWait(world, client, c.expiry), TaskStatus::RanToCompletion) << c.fetchTimeMs;
        EXPECT_EQ(client.ServerFetchCount(), c.serverFetches) << c.fetchTimeMs << " " << c.expiry.count();
        // Saturating is silent, unlike a cache file that cannot be parsed.
        EXPECT_EQ(world.Log().CountAt(engine::LogLevel::Warning), 0) << c.fetchTimeMs;
    }
}

TEST(RemoteConfigValue, TextsReadAsNumbersOnlyWhenTheWholeTextIsOne)
{
    struct Case
    {
        const char* text;
        double value;
    };
    // A plus sign and an exponent are accepted; a trailing letter or a leading space makes the
    // whole text read as 0.0, the same as a real zero.
    const Case cases[] = {{"90", 90.0}, {"0.1", 0.1}, {"+5", 5.0},  {"-2.5e1", -25.0},
                          {"", 0.0},    {"12s", 0.0}, {"abc", 0.0}, {" 7", 0.0}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(services::RemoteConfigValue(c.text, ConfigValueSource::Remote).DoubleValue(), c.value) << c.text;
    }
}

TEST(RemoteConfigValue, DefaultsHaveTheirShortestExactText)
{
    EXPECT_EQ(services::ConfigDefaultText(180.0f), "180");
    // A float must be written from its own precision: widened to double first, 0.1f would come out
    // as 0.10000000149011612.
    EXPECT_EQ(services::ConfigDefaultText(0.1f), "0.1");
    EXPECT_EQ(services::ConfigDefaultText(0.1), "0.1");
    EXPECT_EQ(services::ConfigDefaultText(true), "true");
    EXPECT_EQ(services::ConfigDefaultText(std::int32_t{-3}), "-3");
    EXPECT_EQ(services::ConfigDefaultText(std::string("on")), "on");
}
} // namespace
