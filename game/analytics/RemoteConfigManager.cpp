/*
 * Supplies the two interstitial intervals and the text form of a setting: from the registered
 * defaults until a fetch has ended, then from the remote-configuration client if there is one. The
 * defaults go into the run's state first, the fetch hands them to the client, and its completion
 * sets the ready flag and raises the notification. Reads check that flag on each call, so the same
 * getter can answer differently before and after the fetch.
 */
#include "game/analytics/RemoteConfigManager.h"

#include "engine/core/Log.h"
#include "services/ServiceClients.h"

#include <ctime>
#include <type_traits>

namespace Velmora
{
namespace
{
// "2024-03-05 14:07:09 UTC".
std::string DateTimeText(std::chrono::system_clock::time_point time)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm parts{};
    // gmtime_r returns null when the year does not fit the tm fields, and strftime returns 0 when
    // the text does not fit the buffer; both end in the placeholder. The 23 characters and the
    // terminator fit in 40.
    if (::gmtime_r(&seconds, &parts) == nullptr)
    {
        return "(unknown time)";
    }
    char text[40];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &parts);
    return length > 0 ? std::string(text, length) : std::string("(unknown time)");
}

float DefaultAsFloat(const services::ConfigDefault& value)
{
    return std::visit(
        [](const auto& held) -> float {
            using Held = std::decay_t<decltype(held)>;
            // Chosen at compile time, because the cast in the other branch would not compile for a
            // string. A text default is parsed by DoubleValue instead.
            if constexpr (std::is_same_v<Held, std::string>)
            {
                return static_cast<float>(
                    services::RemoteConfigValue(held, services::ConfigValueSource::Default).DoubleValue());
            }
            else
            {
                return static_cast<float>(held);
            }
        },
        value);
}
} // namespace

// AnalyticsInit calls this before it looks for a client, so a run without one can still read both
// intervals.
void RemoteConfigManager::InitDefaultsParameters()
{
    services::ConfigDefaults& defaults = _state->defaults;
    defaults.try_emplace(std::string(FirstInterstitialAdsIntervalConfigKey), FirstInterstitialAdsIntervalDefault);
    defaults.try_emplace(std::string(InterstitialAdsIntervalConfigKey), InterstitialAdsIntervalDefault);
}

services::Task<void> RemoteConfigManager::FetchDataAsync()
{
    services::RemoteConfigClient* client = services::ServiceClients::RemoteConfig();
    if (client == nullptr)
    {
        // Without a client the fetch counts as cancelled: the configuration becomes ready on its defaults.
        services::TaskCompletionSource<void> canceled;
        canceled.TrySetCanceled();
        return canceled.GetTask().ContinueWithOnMainThread(&RemoteConfigManager::FetchComplete);
    }
    // Neither is waited for: the defaults reach the client before it answers any read.
    client->SetDefaultsAsync(Defaults());
    return client->FetchAsync(FetchCacheExpiration).ContinueWithOnMainThread(&RemoteConfigManager::FetchComplete);
}

// The task's outcome picks only the first log line; the client's own last-fetch status decides
// whether the values are activated. No outcome returns early, so a cancelled or failed fetch also
// makes the configuration ready.
void RemoteConfigManager::FetchComplete(const services::Task<void>& fetchTask)
{
    if (fetchTask.IsCanceled())
    {
        engine::Log::Warning("Fetch canceled.");
    }
    else if (fetchTask.IsFaulted())
    {
        engine::Log::Warning("Fetch encountered an error");
    }
    else if (fetchTask.IsCompleted())
    {
        engine::Log::Warning("Fetch completed successfully!");
    }

    if (services::RemoteConfigClient* client = services::ServiceClients::RemoteConfig())
    {
        const services::ConfigInfo info = client->Info();
        switch (info.lastFetchStatus)
        {
        case services::LastFetchStatus::Success:
            client->ActivateAsync();
            engine::Log::Info("Remote data loaded and ready (last fetch time " + DateTimeText(info.fetchTime) + ")");
            break;
        case services::LastFetchStatus::Failure:
            switch (info.lastFetchFailureReason)
            {
            case services::FetchFailureReason::Throttled:
                engine::Log::Error("Fetch throttled until " + DateTimeText(info.throttledEndTime));
                break;
            case services::FetchFailureReason::Error:
                engine::Log::Error("Fetch failed for unknown reason");
                break;
            case services::FetchFailureReason::Invalid:
                break;
            }
            break;
        case services::LastFetchStatus::Pending:
            engine::Log::Info("Latest Fetch call still pending.");
            break;
        }
    }

    // The flag is set before the notification, so a listener that reads an interval while it is
    // raised is no longer held to the default.
    _state->isReady = true;
    OnRemoteConfigInited->Raise();
}

float RemoteConfigManager::GetFirstInterstitialAdsInterval()
{
    return GetInterval(FirstInterstitialAdsIntervalConfigKey);
}

float RemoteConfigManager::GetInterstitialAdsInterval()
{
    return GetInterval(InterstitialAdsIntervalConfigKey);
}

// Before the fetch has ended, or with no client, the registered default answers, for example 180
// for the first interval. A key without a default gives 0 there.
float RemoteConfigManager::GetInterval(std::string_view key)
{
    if (IsRemoteConfigReady())
    {
        if (const services::RemoteConfigClient* client = services::ServiceClients::RemoteConfig())
        {
            return static_cast<float>(client->GetValue(key).DoubleValue());
        }
    }
    const services::ConfigDefault* value = FindDefault(key);
    return value != nullptr ? DefaultAsFloat(*value) : 0.0f;
}

// With useDefaults the client is skipped even when ready; a key without a default then yields an
// empty text.
std::string RemoteConfigManager::GetRemoteConfigValueOrDefault(std::string_view key, bool useDefaults)
{
    if (!useDefaults && IsRemoteConfigReady())
    {
        if (const services::RemoteConfigClient* client = services::ServiceClients::RemoteConfig())
        {
            return client->GetValue(key).StringValue();
        }
    }
    const services::ConfigDefault* value = FindDefault(key);
    return value != nullptr ? services::ConfigDefaultText(*value) : std::string();
}

// The pointer leads into the run's defaults, so both callers convert the entry at once and keep
// nothing. Null means the key is not registered.
const services::ConfigDefault* RemoteConfigManager::FindDefault(std::string_view key)
{
    const services::ConfigDefaults& defaults = _state->defaults;
    if (const auto found = defaults.find(key); found != defaults.end())
    {
        return &found->second;
    }
    engine::Log::Error("Remote config key '" + std::string(key) + "' has no default registered.");
    return nullptr;
}
} // namespace Velmora
