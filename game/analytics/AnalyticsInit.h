#pragma once
// Brings the analytics client up once per run, from the launch scene: the remote-configuration defaults, the
// client's dependency check, then crash reports, the initialised flag, the remote-configuration fetch and the
// notification on which the queued events go out.

#include "engine/core/Notification.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Component.h"
#include "services/AnalyticsClient.h"

namespace Velmora
{
class AnalyticsInit : public engine::Component
{
  public:
    // False until the dependency check reported everything available; then true for the rest of the run.
    [[nodiscard]] static bool IsInitialized() { return _shared->isInitialized; }
    // Raised once, after IsInitialized became true and the remote-configuration fetch was started.
    static inline engine::RunLocal<engine::Notification<>> OnAnalyticsInitialized;

    // Runs the start-up. Only the first AnalyticsInit of a run does; the check runs once per run.
    void Start() override;

  private:
    static void OnDependencyCheckCompleted(const services::Task<services::DependencyStatus>& check);

    struct Shared
    {
        bool isInitialized = false;
        bool started = false;
        services::AnalyticsApp app;
    };
    static inline engine::RunLocal<Shared> _shared;
};
} // namespace Velmora
