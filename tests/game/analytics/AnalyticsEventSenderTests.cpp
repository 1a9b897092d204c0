/*
 * Checks what reaches the analytics client and the log when events are sent before, during and
 * after the analytics start-up. BeginStartUp leaves the dependency check open, so events land in
 * the static queue until a test completes the check and steps a frame, which flushes them in
 * order. StartAnalytics is used where an event should go straight out. Impression events take a
 * path of their own, past both the queue and the sender's log lines.
 */
#include "game/analytics/AnalyticsEventNames.h"
#include "game/analytics/AnalyticsEventSender.h"
#include "services/ImpressionData.h"
#include "tests/game/analytics/AnalyticsTestRun.h"
#include "tests/game/save_system/CipherKeyEnvironment.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{
using services::AnalyticsParameter;
using testing_support::AnalyticsTestRun;
using Velmora::AnalyticsEventNames;
using Velmora::AnalyticsEventSender;
using Velmora::AnalyticsParameterMap;
using Velmora::AnalyticsValue;

// Gives the position of the first line that matches the whole text, or -1 if there is none. The
// result is signed so that a missing line sorts before every real one.
int IndexOf(const testing_support::LogCapture& log, const std::string& text)
{
    const auto& lines = log.Lines();
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        if (lines[i].text == text)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Covers the whole life of the queue: filling it with one warning per event, flushing it in
// sending order behind a single announcement, and bypassing it afterwards.
TEST(AnalyticsEventSender, EventsBeforeStartUpAreQueuedAndGoOutInOrderAfterTheFlushLine)
{
    AnalyticsTestRun run;
    run.BeginStartUp();
    AnalyticsEventSender::SendEvent(AnalyticsEventNames::TutorialStart);
    AnalyticsEventSender::SendEvent(AnalyticsEventNames::ThemeComplete,
                                    AnalyticsParameterMap{{std::string(AnalyticsEventNames::Parameters::Level), 3}});

    EXPECT_TRUE(run.analytics->events.empty());
    EXPECT_EQ(AnalyticsEventSender::EventQueue().size(), 2u);
    EXPECT_EQ(run.world.Log().Count("[Analytics] Analytics is not initialized yet; queueing the event Tutorial_Start"),
              1);
    EXPECT_EQ(run.world.Log().CountAt(engine::LogLevel::Warning), 2);

    // Completes the check, but the queue is flushed only when the next frame runs.
    run.analytics->check.TrySetResult(services::DependencyStatus::Available);
    run.world.Step();

    ASSERT_EQ(run.analytics->events.size(), 2u);
    EXPECT_EQ(run.analytics->events[0].name, "Tutorial_Start");
    EXPECT_FALSE(run.analytics->events[0].withParameters);
    EXPECT_EQ(run.analytics->events[1].name, "Theme_Completed");
    EXPECT_EQ(run.analytics->events[1].parameters, (std::vector<AnalyticsParameter>{{"level", std::int64_t{3}}}));
    EXPECT_TRUE(AnalyticsEventSender::EventQueue().empty());

    const int flush = IndexOf(run.world.Log(), "[Analytics] Initialization complete; sending the queued events.");
    const int first = IndexOf(run.world.Log(), "[Analytics] Event sent: Tutorial_Start");
    const int second = IndexOf(run.world.Log(), "[Analytics] Event sent: Theme_Completed with 1 parameter");
    // Guards the two comparisons after it. With flush known to be found, each later index must be
    // larger, so neither of them can be -1.
    ASSERT_GE(flush, 0);
    EXPECT_LT(flush, first);
    EXPECT_LT(first, second);

    // From now on every event goes out at once.
    AnalyticsEventSender::SendEvent(AnalyticsEventNames::TutorialSell);
    // No frame was stepped since the call, so the event cannot have gone through the queue.
    EXPECT_EQ(run.analytics->events.size(), 3u);
    EXPECT_EQ(run.world.Log().Count("[Analytics] Initialization complete; sending the queued events."), 1);
}

// Emptying the queue before start-up completes loses its events for good; the flush then has
// nothing to send.
TEST(AnalyticsEventSender, AQueuedEventIsDroppedByTheNextLevelLoad)
{
    AnalyticsTestRun run;
    run.BeginStartUp();
    AnalyticsEventSender::SendEvent(AnalyticsEventNames::TutorialMove);
    AnalyticsEventSender::ResetQueue();
    run.analytics->check.TrySetResult(services::DependencyStatus::Available);
    run.world.Step();
    EXPECT_TRUE(run.analytics->events.empty());
    EXPECT_EQ(run.world.Log().CountContaining("Event sent"), 0);
}

// The queue shares the caller's map instead of copying it. A caller that changes the map while the
// event waits also changes what is sent.
TEST(AnalyticsEventSender, AQueuedEventSendsTheCallersParametersAsTheyAreAtTheFlush)
{
    AnalyticsTestRun run;
    run.BeginStartUp();
    auto parameters = std::make_shared<AnalyticsParameterMap>(AnalyticsParameterMap{{"level", 1}});
    AnalyticsEventSender::SendEvent(AnalyticsEventNames::WagonLevelUp, parameters);
    // Changed after queueing and before the flush, so the client receives 2 and not the 1 that was
    // there when the event was sent.
    parameters->Set("level", 2);
    run.analytics->check.TrySetResult(services::DependencyStatus::Available);
    run.world.Step();
    ASSERT_EQ(run.analytics->events.size(), 1u);
    EXPECT_EQ(run.analytics->events[0].parameters, (std::vector<AnalyticsParameter>{{"level", std::int64_t{2}}}));
}

// An empty map counts as no parameters at all: the client gets the plain call, and the log line
// leaves out the parameter count.
TEST(AnalyticsEventSender, NoOrEmptyParametersSendThePlainEventWithTheShortLine)
{
    AnalyticsTestRun run;
    run.StartAnalytics();
    AnalyticsEventSender::SendEvent(AnalyticsEventNames::ReloadLevelPopupShow, AnalyticsParameterMap{});
    AnalyticsEventSender::SendEvent(AnalyticsEventNames::ReloadLevelPopupConfirm);
    ASSERT_EQ(run.analytics->events.size(), 2u);
    for (const auto& event : run.analytics->events)
    {
        EXPECT_FALSE(event.withParameters) << event.name;
    }
    EXPECT_EQ(run.world.Log().Count("[Analytics] Event sent: reload_level_popup_show"), 1);
    EXPECT_EQ(run.world.Log().Count("[Analytics] Event sent: reload_level_popup_confirm"), 1);
}

// Four kinds of value are passed on: int32 widened to int64, float widened to double, and double
// and text as they are. Others are left out with a warning, int64 among them, although that is the
// type integers are sent as.
TEST(AnalyticsEventSender, EachValueKindReachesTheClientConvertedOrIsSkippedWithAWarning)
{
    struct Case
    {
        const char* what;
        AnalyticsValue value;
        // None when the value is skipped.
        std::optional<AnalyticsParameter> sent;
        // Null for the rows whose value is sent; those are checked for having no warning instead.
        const char* warning;
    };
    // The inexact float row expects the widened 0.1f, about 0.10000000149, because widening keeps
    // the float's rounding error and does not restore 0.1.
    const Case cases[] = {
        {"int32", std::int32_t{3}, AnalyticsParameter{"p", std::int64_t{3}}, nullptr},
        {"negative int32", std::int32_t{-7}, AnalyticsParameter{"p", std::int64_t{-7}}, nullptr},
        {"float", 0.5f, AnalyticsParameter{"p", 0.5}, nullptr},
        {"inexact float", 0.1f, AnalyticsParameter{"p", static_cast<double>(0.1f)}, nullptr},
        {"double", 0.25, AnalyticsParameter{"p", 0.25}, nullptr},
        {"text", std::string("Free_Wagon"), AnalyticsParameter{"p", std::string("Free_Wagon")}, nullptr},
        {"bool", true, std::nullopt,
         "[Analytics] Unsupported parameter type for key 'p' with value 'true'; the parameter is skipped."},
        {"int64", std::int64_t{5}, std::nullopt,
         "[Analytics] Unsupported parameter type for key 'p' with value '5'; the parameter is skipped."},
        {"uint32", std::uint32_t{6}, std::nullopt,
         "[Analytics] Unsupported parameter type for key 'p' with value '6'; the parameter is skipped."},
        {"none", std::monostate{}, std::nullopt,
         "[Analytics] Unsupported parameter type for key 'p' with value 'null'; the parameter is skipped."},
    };
    for (const Case& c : cases)
    {
        AnalyticsTestRun run;
        run.StartAnalytics();
        // Drops the start-up's own lines, so the warnings counted below come from this one event.
        run.world.Log().Clear();
        AnalyticsEventSender::SendEvent("Probe", AnalyticsParameterMap{{"p", c.value}});
        ASSERT_EQ(run.analytics->events.size(), 1u) << c.what;
        const auto& event = run.analytics->events[0];
        // Even with every entry skipped the event goes out with a (then empty) list, and the count includes it.
        EXPECT_TRUE(event.withParameters) << c.what;
        if (c.sent)
        {
            EXPECT_EQ(event.parameters, std::vector<AnalyticsParameter>{*c.sent}) << c.what;
            EXPECT_EQ(run.world.Log().CountAt(engine::LogLevel::Warning), 0) << c.what;
        }
        else
        {
            EXPECT_TRUE(event.parameters.empty()) << c.what;
            EXPECT_EQ(run.world.Log().Count(c.warning), 1) << c.what;
        }
        EXPECT_EQ(run.world.Log().Count("[Analytics] Event sent: Probe with 1 parameter"), 1) << c.what;
    }
}

// The keys are given out of alphabetical order, so a sorting container would show up as a before
// z. The flag is skipped for its type, yet the log still counts the three entries given, not the
// two sent.
TEST(AnalyticsEventSender, ParametersKeepTheirInsertionOrderAndSkippedOnesCount)
{
    AnalyticsTestRun run;
    run.StartAnalytics();
    AnalyticsEventSender::SendEvent("Probe", AnalyticsParameterMap{{"z", 1}, {"flag", false}, {"a", std::string("x")}});
    ASSERT_EQ(run.analytics->events.size(), 1u);
    EXPECT_EQ(run.analytics->events[0].parameters,
              (std::vector<AnalyticsParameter>{{"z", std::int64_t{1}}, {"a", std::string("x")}}));
    EXPECT_EQ(run.world.Log().Count("[Analytics] Event sent: Probe with 3 parameters"), 1);
}

// Analytics is never started in this run, so an ordinary event would have to wait. The impression
// goes out at once because it is handed directly to the client.
TEST(AnalyticsEventSender, AnImpressionWithRevenueSendsSixParametersAtOnce)
{
    AnalyticsTestRun run;
    services::ImpressionData record;
    record.adNetwork = "NetworkA";
    record.adUnit = "unit-7";
    record.instanceName = "Bidding";
    record.adFormat = "interstitial";

    // A null record and a record without revenue are both ignored silently, so neither an event
    // nor a log line may follow.
    AnalyticsEventSender::ImpressionSuccessEvent(nullptr);
    AnalyticsEventSender::ImpressionSuccessEvent(&record);
    EXPECT_TRUE(run.analytics->events.empty());
    EXPECT_TRUE(run.world.Log().Lines().empty());

    // Not queued, even before start-up, and without the sender's log lines.
    record.revenue = 0.0012;
    AnalyticsEventSender::ImpressionSuccessEvent(&record);
    ASSERT_EQ(run.analytics->events.size(), 1u);
    EXPECT_EQ(run.analytics->events[0].name, "ad_impression");
    const std::vector<AnalyticsParameter> expected = {
        {"ad_platform", std::string("VelmoraLocalMediation")},
        {"ad_source", std::string("NetworkA")},
        {"ad_unit_name", std::string("unit-7")},
        {"ad_format", std::string("Bidding")},
        {"currency", std::string("USD")},
        {"value", 0.0012},
    };
    EXPECT_EQ(run.analytics->events[0].parameters, expected);
    EXPECT_TRUE(AnalyticsEventSender::EventQueue().empty());
    EXPECT_TRUE(run.world.Log().Lines().empty());
}

// The platform name comes from the settings, which this run is built without. The event is still
// sent, with an empty name in first place.
TEST(AnalyticsEventSender, AMissingPlatformSettingIsReportedOnceAndSentEmpty)
{
    AnalyticsTestRun run(testing_support::SaveTestOptions(false, testing_support::AssetsWithoutSettings()));
    services::ImpressionData record;
    record.revenue = 1.5;
    AnalyticsEventSender::ImpressionSuccessEvent(&record);
    // The second call finds the setting missing again and must not add a second error.
    AnalyticsEventSender::ImpressionSuccessEvent(&record);
    ASSERT_EQ(run.analytics->events.size(), 2u);
    EXPECT_EQ(run.analytics->events[1].parameters[0], (AnalyticsParameter{"ad_platform", std::string()}));
    EXPECT_EQ(run.world.Log().CountAt(engine::LogLevel::Error), 1);
    EXPECT_EQ(run.world.Log().CountContaining("'mediation_platform_name'"), 1);
}
} // namespace
