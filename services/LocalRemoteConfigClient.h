#pragma once
// The desktop's remote-configuration client: a configurable local "server" answers fetches from a worker thread
// after a delay, with the outcome chosen in the options; fetched values are cached (optionally in a file, so the
// cache expiry holds across runs) and answered once activated.

#include "services/BackgroundWorker.h"
#include "services/RemoteConfigClient.h"

#include <filesystem>
#include <mutex>

namespace services
{
enum class LocalFetchOutcome
{
    Success,
    // The server could not be reached.
    Failure,
    // The server refuses fetches for the throttle duration.
    Throttled,
    // The fetch is abandoned: the task is cancelled and the record stays as it was.
    Canceled,
};

struct LocalRemoteConfigOptions
{
    std::chrono::milliseconds fetchLatency{100};
    LocalFetchOutcome outcome = LocalFetchOutcome::Success;
    // What the server holds, key to text.
    std::map<std::string, std::string, std::less<>> serverValues;
    std::chrono::seconds throttleDuration{3600};
    // Keeps the activated values and their fetch time between runs; empty keeps them in memory.
    std::filesystem::path cacheFile;
    // Wall clock; the system clock when empty.
    std::function<std::chrono::system_clock::time_point()> clock;
};

class LocalRemoteConfigClient final : public RemoteConfigClient
{
  public:
    LocalRemoteConfigClient(LocalRemoteConfigOptions options = {});

    Task<void> SetDefaultsAsync(const ConfigDefaults& defaults) override;
    Task<void> FetchAsync(std::chrono::seconds cacheExpiration) override;
    [[nodiscard]] ConfigInfo Info() const override;
    Task<bool> ActivateAsync() override;
    [[nodiscard]] RemoteConfigValue GetValue(std::string_view key) const override;

    // Fetches that went to the server (not answered from the cache).
    [[nodiscard]] int ServerFetchCount() const;

  private:
    using Values = std::map<std::string, std::string, std::less<>>;

    [[nodiscard]] std::chrono::system_clock::time_point Now() const;
    void LoadCache();
    void SaveCache(const Values& values, std::chrono::system_clock::time_point fetchTime) const;

    LocalRemoteConfigOptions _options;
    mutable std::mutex _mutex;
    Values _defaults;
    Values _fetched;
    Values _active;
    bool _hasFetched = false;
    // Fetched values newer than the active ones wait for activation.
    bool _activationDue = false;
    int _serverFetches = 0;
    ConfigInfo _info;
    // Last, so that it stops before the rest goes.
    BackgroundWorker _worker;
};
} // namespace services
