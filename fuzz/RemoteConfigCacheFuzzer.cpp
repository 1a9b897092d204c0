// The remote-configuration stand-in's cache file ("remote_config_cache.json" in the data directory), read when the
// client is made; then a fetch decides between the cache and the server from the cached fetch time.

#include "fuzz/FuzzSupport.h"

#include "services/LocalRemoteConfigClient.h"

#include <chrono>

namespace
{
const fuzzing::ScratchDirectory& Data()
{
    static const fuzzing::ScratchDirectory data("remote-config");
    return data;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzing::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path cacheFile = Data().Path() / "remote_config_cache.json";
    fuzzing::WriteFile(cacheFile, fuzzing::Text(data, size));
    services::LocalRemoteConfigOptions options;
    options.cacheFile = cacheFile;
    options.fetchLatency = std::chrono::hours(1);
    options.clock = [] { return std::chrono::system_clock::time_point(std::chrono::seconds(1709640000)); };
    services::LocalRemoteConfigClient client(options);
    (void)client.Info();
    for (const char* key : {"interstitial_ads_interval", "first_interstitial_ads_interval"})
    {
        (void)client.GetValue(key).DoubleValue();
    }
    using std::chrono::seconds;
    for (const seconds expiry : {seconds(43200), seconds(0), seconds::min(), seconds::max()})
    {
        (void)client.FetchAsync(expiry);
    }
    return 0;
}
