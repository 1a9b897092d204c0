#pragma once
// The desktop's analytics client: its dependency check answers from a worker thread after a short delay, and the
// events it is given are recorded as JSON lines in a local file (or in the log).

#include "services/AnalyticsClient.h"
#include "services/BackgroundWorker.h"
#include "services/LocalRecorder.h"

#include <chrono>
#include <filesystem>
#include <optional>

namespace services
{
struct LocalAnalyticsOptions
{
    std::chrono::milliseconds checkLatency{50};
    // What the dependency check answers; none makes it fail without a status (the task faults).
    std::optional<DependencyStatus> checkStatus = DependencyStatus::Available;
    // Where the events go: a JSON object per line; empty for the log.
    std::filesystem::path eventsFile;
    std::string appName = "Velmora Rails";
};

class LocalAnalyticsClient final : public AnalyticsClient
{
  public:
    LocalAnalyticsClient(LocalAnalyticsOptions options = {});

    [[nodiscard]] Task<DependencyStatus> CheckAndFixDependenciesAsync() override;
    [[nodiscard]] AnalyticsApp DefaultApp() override;
    void SetReportUncaughtExceptionsAsFatal(bool fatal) override;
    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;

    [[nodiscard]] bool ReportsUncaughtExceptionsAsFatal() const { return _fatalCrashReports; }

  private:
    LocalAnalyticsOptions _options;
    LocalRecorder _recorder;
    bool _fatalCrashReports = false;
    // Last, so that it stops before the rest goes.
    BackgroundWorker _worker;
};
} // namespace services
