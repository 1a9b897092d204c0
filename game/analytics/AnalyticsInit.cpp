#include "game/analytics/AnalyticsInit.h"

#include "engine/core/Log.h"
#include "game/analytics/AnalyticsEventSender.h"
#include "game/analytics/RemoteConfigManager.h"
#include "services/ServiceClients.h"

namespace Velmora
{
void AnalyticsInit::Start()
{
    Shared& shared = *_shared;
    if (shared.started)
    {
        return;
    }
    shared.started = true;

    RemoteConfigManager::InitDefaultsParameters();
    // Without a client (a run that installed none) nothing further starts, as after a check without a status.
    services::AnalyticsClient* client = services::ServiceClients::Analytics();
    if (client == nullptr)
    {
        return;
    }
    // The check ends on another thread; its completion is handed to the main thread. The result does not depend
    // on this component, which may be gone with the launch scene by then.
    client->CheckAndFixDependenciesAsync().ContinueWithOnMainThread(&AnalyticsInit::OnDependencyCheckCompleted);
}

void AnalyticsInit::OnDependencyCheckCompleted(const services::Task<services::DependencyStatus>& check)
{
    // A check that failed or was cancelled delivers no status: nothing starts, and nothing is logged.
    const std::optional<services::DependencyStatus> status = check.Result();
    if (!status)
    {
        return;
    }
    if (*status != services::DependencyStatus::Available)
    {
        engine::Log::Error(std::string(AnalyticsEventSender::LogTag) +
                           " Could not resolve all analytics dependencies: " + services::DependencyStatusName(*status));
        return;
    }
    services::AnalyticsClient* client = services::ServiceClients::Analytics();
    if (client == nullptr)
    {
        return;
    }
    Shared& shared = *_shared;
    shared.app = client->DefaultApp();
    client->SetReportUncaughtExceptionsAsFatal(true);
    shared.isInitialized = true;
    // Not waited for: its completion arrives on the main thread later.
    RemoteConfigManager::FetchDataAsync();
    OnAnalyticsInitialized->Raise();
}
} // namespace Velmora
