#pragma once
// The game's two remotely configurable values, both interstitial intervals, with their built-in defaults: one
// fetch per run (started by AnalyticsInit), a notification when it has completed, and typed reads.

#include "engine/core/Notification.h"
#include "engine/core/RunLocal.h"
#include "services/RemoteConfigClient.h"
#include "services/Task.h"

#include <chrono>
#include <string>
#include <string_view>

namespace Velmora
{
class RemoteConfigManager
{
  public:
    RemoteConfigManager() = delete;

    static constexpr std::string_view FirstInterstitialAdsIntervalConfigKey = "first_interstitial_ads_interval";
    static constexpr std::string_view InterstitialAdsIntervalConfigKey = "interstitial_ads_interval";
    // Seconds before the first interstitial this device ever shows, and between later ones.
    static constexpr float FirstInterstitialAdsIntervalDefault = 180.0f;
    static constexpr float InterstitialAdsIntervalDefault = 120.0f;
    static constexpr std::chrono::seconds FetchCacheExpiration = std::chrono::hours(12);

    [[nodiscard]] static const services::ConfigDefaults& Defaults() { return _state->defaults; }
    // False until the first fetch completed, whatever its outcome; true from then on.
    [[nodiscard]] static bool IsRemoteConfigReady() { return _state->isReady; }
    // Raised once the fetch has completed (the adverts start on it).
    static inline engine::RunLocal<engine::Notification<>> OnRemoteConfigInited;

    // Registers the two defaults; a key already present keeps its value.
    static void InitDefaultsParameters();
    // Hands the defaults to the client and fetches; the completion runs on the main thread. The task ends when it
    // has run.
    static services::Task<void> FetchDataAsync();

    [[nodiscard]] static float GetFirstInterstitialAdsInterval();
    [[nodiscard]] static float GetInterstitialAdsInterval();
    // The client's text for the key once ready (unless useDefaults), otherwise the default's text.
    [[nodiscard]] static std::string GetRemoteConfigValueOrDefault(std::string_view key, bool useDefaults);

  private:
    static void FetchComplete(const services::Task<void>& fetchTask);
    [[nodiscard]] static float GetInterval(std::string_view key);
    [[nodiscard]] static const services::ConfigDefault* FindDefault(std::string_view key);

    struct State
    {
        services::ConfigDefaults defaults;
        bool isReady = false;
    };
    static inline engine::RunLocal<State> _state;
};
} // namespace Velmora
