#pragma once
// The remote-configuration client as the game sees it: in-app defaults, a fetch with a cache expiry, the record
// of the last fetch, activation of fetched values and typed reads. Implemented by LocalRemoteConfigClient and fakes.

#include "services/RemoteConfigValue.h"
#include "services/Task.h"

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace services
{
enum class LastFetchStatus : int
{
    Success = 0,
    Failure = 1,
    Pending = 2,
};

enum class FetchFailureReason : int
{
    Invalid = 0,
    Throttled = 1,
    Error = 2,
};

struct ConfigInfo
{
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    // Until when fetching is refused after a throttled fetch.
    std::chrono::system_clock::time_point throttledEndTime;
    // When the values last came from the server.
    std::chrono::system_clock::time_point fetchTime;
};

using ConfigDefaults = std::map<std::string, ConfigDefault, std::less<>>;

class RemoteConfigClient
{
  public:
    virtual ~RemoteConfigClient() = default;

    // Values answered for keys that have no activated remote value.
    virtual Task<void> SetDefaultsAsync(const ConfigDefaults& defaults) = 0;
    // Fetches unless the values fetched last are younger than the expiry. Ends on another thread: faulted when the
    // fetch failed or was throttled; the record of the last fetch tells which.
    virtual Task<void> FetchAsync(std::chrono::seconds cacheExpiration) = 0;
    [[nodiscard]] virtual ConfigInfo Info() const = 0;
    // Makes the fetched values the ones answered; true when that changed anything.
    virtual Task<bool> ActivateAsync() = 0;
    [[nodiscard]] virtual RemoteConfigValue GetValue(std::string_view key) const = 0;
};
} // namespace services
