#pragma once
// The mobile analytics client as the game sees it: a dependency check, its default app, the crash reporter's
// fatal switch and event logging with typed parameters. Implemented by LocalAnalyticsClient and by test fakes.

#include "services/DependencyStatus.h"
#include "services/Task.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace services
{
// One event parameter in the three kinds the client knows.
struct AnalyticsParameter
{
    std::string name;
    std::variant<std::int64_t, double, std::string> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

// The client's default app object: who the events are recorded for.
struct AnalyticsApp
{
    std::string name;
};

class AnalyticsClient
{
  public:
    virtual ~AnalyticsClient() = default;

    // Checks, and fixes where it can, everything the client needs. Ends on another thread; a check that fails
    // without a status ends faulted or cancelled.
    [[nodiscard]] virtual Task<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
    [[nodiscard]] virtual AnalyticsApp DefaultApp() = 0;
    // The crash reporter: report uncaught exceptions as fatal crashes.
    virtual void SetReportUncaughtExceptionsAsFatal(bool fatal) = 0;
    virtual void LogEvent(std::string_view name) = 0;
    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
};
} // namespace services
