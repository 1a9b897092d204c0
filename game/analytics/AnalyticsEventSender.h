#pragma once
// Carries every analytics event of the game to the analytics client: at once when analytics is initialised,
// otherwise queued until AnalyticsInit says it is. Class-wide only; the queue lives for one run.

#include "engine/core/Notification.h"
#include "engine/core/RunLocal.h"
#include "game/analytics/AnalyticsParameterMap.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace services
{
struct ImpressionData;
}

namespace Velmora
{
class AnalyticsEventSender
{
  public:
    AnalyticsEventSender() = delete;

    // A queued event holds the caller's parameter object itself, so later changes to it still go out.
    struct QueuedEvent
    {
        std::string eventName;
        std::shared_ptr<const AnalyticsParameterMap> parameters;
    };

    static void SendEvent(std::string_view eventName);
    static void SendEvent(std::string_view eventName, std::shared_ptr<const AnalyticsParameterMap> parameters);
    static void SendEvent(std::string_view eventName, AnalyticsParameterMap parameters);
    // Drops the queued events unsent (every level-scene load).
    static void ResetQueue();
    // Sends "ad_impression" at once for an impression record that carries revenue; nothing otherwise.
    static void ImpressionSuccessEvent(const services::ImpressionData* impressionData);

    [[nodiscard]] static const std::deque<QueuedEvent>& EventQueue();

    static constexpr std::string_view LogTag = "[Analytics]";
    // The mediation platform's name sent as "ad_platform", read from the settings resource.
    static constexpr std::string_view SettingsResource = "settings";
    static constexpr std::string_view MediationPlatformSetting = "mediation_platform_name";

  private:
    // Joins the initialisation notification the first time the sender is used.
    static void EnsureJoined();
    static void OnAnalyticsReady();
    static void SendEventInternal(const std::string& eventName, const AnalyticsParameterMap* parameters);
    [[nodiscard]] static const std::string& MediationPlatformName();

    struct State
    {
        std::deque<QueuedEvent> queue;
        engine::Subscription readyJoin;
        bool joined = false;
        std::optional<std::string> platformName;
    };
    static inline engine::RunLocal<State> _state;
};
} // namespace Velmora
