/*
 * Builds a local client for each of the five services and hands it to its setter, which owns it
 * from then on. Analytics, remote configuration and social get a file path under the world's data
 * directory. Advertising and consent get the world itself and options parsed from one settings
 * text.
 */
#include "services/ServiceClients.h"

#include "engine/storage/TextResources.h"
#include "engine/world/World.h"
#include "services/LocalAdMediationClient.h"
#include "services/LocalAnalyticsClient.h"
#include "services/LocalConsentClient.h"
#include "services/LocalRemoteConfigClient.h"
#include "services/LocalSocialClient.h"

namespace services
{
void ServiceClients::InstallLocal(engine::World& world)
{
    const std::filesystem::path& data = world.Settings().dataDirectory;
    // With no data directory the path stays empty; joining would give a bare file name, which
    // means the working directory.
    const auto in = [&data](const char* name) { return data.empty() ? std::filesystem::path() : data / name; };

    LocalAnalyticsOptions analytics;
    analytics.eventsFile = in("analytics_events.jsonl");
    SetAnalytics(std::make_unique<LocalAnalyticsClient>(std::move(analytics)));

    LocalRemoteConfigOptions remoteConfig;
    remoteConfig.cacheFile = in("remote_config_cache.json");
    SetRemoteConfig(std::make_unique<LocalRemoteConfigClient>(std::move(remoteConfig)));

    LocalSocialOptions social;
    social.recordFile = in("social_events.log");
    SetSocial(std::make_unique<LocalSocialClient>(world.Dispatcher(), std::move(social)));

    // Loaded once for both clients below; if nothing loads, both parse an empty text.
    const std::string settings = world.Resources().Load("settings").value_or(std::string());
    SetAdMediation(std::make_unique<LocalAdMediationClient>(world, LocalAdMediationOptions::FromSettings(settings)));
    SetConsent(std::make_unique<LocalConsentClient>(world, LocalConsentOptions::FromSettings(settings)));
}
} // namespace services
