#pragma once
// The outside services' clients of one run. The program installs them (the desktop program the local
// stand-ins, tests their fakes); a client not installed reads as nullptr, and the game then leaves that service
// out. The clients live as long as the run and go before its main-thread queue.

#include "engine/core/RunLocal.h"
#include "services/AdMediationClient.h"
#include "services/AnalyticsClient.h"
#include "services/ConsentClient.h"
#include "services/RemoteConfigClient.h"
#include "services/SocialClient.h"

#include <memory>

namespace engine
{
class World;
}

namespace services
{
class ServiceClients
{
  public:
    ServiceClients() = delete;

    [[nodiscard]] static AnalyticsClient* Analytics() { return _clients->analytics.get(); }
    [[nodiscard]] static RemoteConfigClient* RemoteConfig() { return _clients->remoteConfig.get(); }
    [[nodiscard]] static SocialClient* Social() { return _clients->social.get(); }
    [[nodiscard]] static AdMediationClient* AdMediation() { return _clients->adMediation.get(); }
    [[nodiscard]] static ConsentClient* Consent() { return _clients->consent.get(); }

    // Each replaces the client installed before (which is destroyed).
    static void SetAnalytics(std::unique_ptr<AnalyticsClient> client) { _clients->analytics = std::move(client); }
    static void SetRemoteConfig(std::unique_ptr<RemoteConfigClient> client)
    {
        _clients->remoteConfig = std::move(client);
    }
    static void SetSocial(std::unique_ptr<SocialClient> client) { _clients->social = std::move(client); }
    static void SetAdMediation(std::unique_ptr<AdMediationClient> client) { _clients->adMediation = std::move(client); }
    static void SetConsent(std::unique_ptr<ConsentClient> client) { _clients->consent = std::move(client); }

    // Installs the local stand-ins for the world's run: they record into its data directory ("analytics_events.jsonl",
    // "social_events.log", "remote_config_cache.json"), or into the log when it has none. The advertising and
    // consent stand-ins behave as the "local_ads" and "local_consent" objects of the settings resource say.
    static void InstallLocal(engine::World& world);

  private:
    struct Clients
    {
        std::unique_ptr<AnalyticsClient> analytics;
        std::unique_ptr<RemoteConfigClient> remoteConfig;
        std::unique_ptr<SocialClient> social;
        std::unique_ptr<AdMediationClient> adMediation;
        std::unique_ptr<ConsentClient> consent;
    };
    static inline engine::RunLocal<Clients> _clients;
};
} // namespace services
