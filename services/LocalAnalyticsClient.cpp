/*
 * Answers the dependency check from a worker after a delay, and turns events and the crash-report
 * switch into JSON records. All records go through one recorder, whose target is fixed at
 * construction.
 */
#include "services/LocalAnalyticsClient.h"

#include "engine/storage/Json.h"

namespace services
{
// The recorder reads the path from _options, not from the moved-from argument, so _options has to
// stay declared before _recorder.
LocalAnalyticsClient::LocalAnalyticsClient(LocalAnalyticsOptions options)
    : _options(std::move(options)), _recorder("[LocalAnalytics]", _options.eventsFile)
{
}

Task<DependencyStatus> LocalAnalyticsClient::CheckAndFixDependenciesAsync()
{
    TaskCompletionSource<DependencyStatus> source;
    // Copied so that the worker does not read _options from its own thread.
    const std::optional<DependencyStatus> answer = _options.checkStatus;
    _worker.Run(
        [source, answer]() mutable {
            if (answer)
            {
                source.TrySetResult(*answer);
            }
            else
            {
                source.TrySetFaulted("The dependency check could not finish.");
            }
        },
        _options.checkLatency);
    return source.GetTask();
}

AnalyticsApp LocalAnalyticsClient::DefaultApp()
{
    return AnalyticsApp{_options.appName};
}

void LocalAnalyticsClient::SetReportUncaughtExceptionsAsFatal(bool fatal)
{
    _fatalCrashReports = fatal;
    engine::OrderedJson record;
    record["crash_reports_fatal"] = fatal;
    _recorder.Write(engine::DumpJson(record));
}

void LocalAnalyticsClient::LogEvent(std::string_view name)
{
    LogEvent(name, {});
}

void LocalAnalyticsClient::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters)
{
    engine::OrderedJson record;
    record["event"] = std::string(name);
    engine::OrderedJson values = engine::OrderedJson::object();
    for (const AnalyticsParameter& parameter : parameters)
    {
        // The visit stores each value under its own type, so numbers stay numbers. When a name
        // occurs twice, the later value replaces the earlier one.
        std::visit([&values, &parameter](const auto& value) { values[parameter.name] = value; }, parameter.value);
    }
    record["parameters"] = std::move(values);
    _recorder.Write(engine::DumpJson(record));
}
} // namespace services
