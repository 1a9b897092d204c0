/*
 * Values pass through three maps: a fetch copies the server's into _fetched, activation copies
 * those into _active, and lookups read _active before _defaults. The calling thread decides
 * whether the cached values are young enough; otherwise the worker applies the outcome after the
 * latency. _mutex guards the maps, the flags and _info, which both threads touch. The cache file
 * is read once, during construction, and written when an activation changes the active values.
 */
#include "services/LocalRemoteConfigClient.h"

#include "engine/core/Log.h"
#include "engine/storage/Json.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace services
{
namespace
{
constexpr const char* FetchTimeKey = "fetch_time_ms";
constexpr const char* ValuesKey = "values";

using Clock = std::chrono::system_clock;

std::int64_t ToMilliseconds(Clock::time_point time)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

// A fetch time read from the cache file, which may hold any integer: outside the clock's range it stops at the
// range's ends.
Clock::time_point FromMilliseconds(const engine::Json& stored)
{
    using std::chrono::milliseconds;
    // Both bounds are cut towards zero to whole milliseconds, so converting a clamped value back
    // to clock ticks cannot overflow.
    constexpr std::int64_t Lowest = std::chrono::duration_cast<milliseconds>(Clock::duration::min()).count();
    constexpr std::int64_t Highest = std::chrono::duration_cast<milliseconds>(Clock::duration::max()).count();
    // An unsigned number above the range keeps this value and is never read as signed: 2^63 would
    // turn negative and end up at the lowest time instead of the highest.
    std::int64_t value = Highest;
    if (!stored.is_number_unsigned() || stored.get<std::uint64_t>() <= static_cast<std::uint64_t>(Highest))
    {
        value = std::clamp(stored.get<std::int64_t>(), Lowest, Highest);
    }
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(milliseconds(value)));
}

// Whether values fetched at fetchTime are younger than the expiry at now. The fetch time may come from the cache
// file and the expiry from anyone, so the age is taken in whole seconds (rounded down, which keeps the comparison
// exact for a whole number of seconds) from parts that cannot overflow.
bool IsYoungerThan(Clock::time_point now, Clock::time_point fetchTime, std::chrono::seconds expiration)
{
    using Ticks = Clock::duration::rep;
    constexpr auto TicksPerSecond = static_cast<Ticks>(Clock::period::den / Clock::period::num);
    struct Split
    {
        Ticks seconds;
        Ticks rest;
    };
    const auto split = [](Clock::time_point time) {
        const Ticks ticks = time.time_since_epoch().count();
        Split parts{ticks / TicksPerSecond, ticks % TicksPerSecond};
        // Division truncates towards zero, so a time before the epoch leaves a negative rest.
        // Taking one second away brings the rest into 0 to TicksPerSecond - 1: -1.5 s splits into
        // -1 s and -0.5 s, then becomes -2 s and +0.5 s.
        if (parts.rest < 0)
        {
            --parts.seconds;
            parts.rest += TicksPerSecond;
        }
        return parts;
    };
    const Split to = split(now);
    const Split from = split(fetchTime);
    // One second is borrowed when the fetch lies later within its second: from 7.9 s to 10.2 s
    // gives 10 - 7 - 1 = 2. An expiry of 3 s then counts the values as young, one of 2 s does not.
    // With an expiry of zero, a fetch made at or before now is never young.
    const Ticks ageSeconds = to.seconds - from.seconds - (to.rest < from.rest ? 1 : 0);
    return ageSeconds < expiration.count();
}
} // namespace

LocalRemoteConfigClient::LocalRemoteConfigClient(LocalRemoteConfigOptions options) : _options(std::move(options))
{
    // No lock is needed, since no work has been handed to the worker yet.
    LoadCache();
}

// The fetch work calls this on the worker with _mutex held, so a clock given in the options must
// not call back into this client.
std::chrono::system_clock::time_point LocalRemoteConfigClient::Now() const
{
    return _options.clock ? _options.clock() : std::chrono::system_clock::now();
}

Task<void> LocalRemoteConfigClient::SetDefaultsAsync(const ConfigDefaults& defaults)
{
    {
        const std::lock_guard lock(_mutex);
        // The new defaults replace the whole earlier set; keys missing from them are gone.
        _defaults.clear();
        for (const auto& [key, value] : defaults)
        {
            _defaults.emplace(key, ConfigDefaultText(value));
        }
    }
    return CompletedTask<void>();
}

Task<void> LocalRemoteConfigClient::FetchAsync(std::chrono::seconds cacheExpiration)
{
    TaskCompletionSource<void> source;
    const auto now = Now();
    {
        const std::lock_guard lock(_mutex);
        if (_hasFetched && IsYoungerThan(now, _info.fetchTime, cacheExpiration))
        {
            // Young enough: answered from the cache, without the server.
            _info.lastFetchStatus = LastFetchStatus::Success;
            // The cached answer also completes on the worker, but without the fetch latency.
            // _activationDue is left alone, so values fetched earlier and not yet activated can
            // still be activated.
            _worker.Run([source]() mutable { source.TrySetResult(); });
            return source.GetTask();
        }
        _info.lastFetchStatus = LastFetchStatus::Pending;
    }
    _worker.Run(
        [this, source]() mutable {
            // A copy, because a running throttle window may override the configured outcome for
            // this one fetch.
            LocalFetchOutcome outcome = _options.outcome;
            {
                const std::lock_guard lock(_mutex);
                // The time is read again because the latency has passed: the fetch time and the
                // throttle window count from the answer, not from the request.
                const auto answered = Now();
                if (answered < _info.throttledEndTime)
                {
                    outcome = LocalFetchOutcome::Throttled;
                }
                switch (outcome)
                {
                case LocalFetchOutcome::Success:
                    ++_serverFetches;
                    _fetched = _options.serverValues;
                    _hasFetched = true;
                    // Set even when the server's values equal the active ones; ActivateAsync makes
                    // that comparison.
                    _activationDue = true;
                    _info.fetchTime = answered;
                    _info.lastFetchStatus = LastFetchStatus::Success;
                    break;
                case LocalFetchOutcome::Failure:
                    // A failed attempt still counts as having gone to the server; throttled and
                    // cancelled ones do not.
                    ++_serverFetches;
                    _info.lastFetchStatus = LastFetchStatus::Failure;
                    _info.lastFetchFailureReason = FetchFailureReason::Error;
                    break;
                case LocalFetchOutcome::Throttled:
                    _info.lastFetchStatus = LastFetchStatus::Failure;
                    _info.lastFetchFailureReason = FetchFailureReason::Throttled;
                    // A window opens only when none is running, so refused fetches do not prolong
                    // it. With 3600 s, a refusal at 0 s ends the window at 3600 s, and another at
                    // 1000 s leaves that end in place.
                    if (answered >= _info.throttledEndTime)
                    {
                        _info.throttledEndTime =
                            answered +
                            std::chrono::duration_cast<std::chrono::system_clock::duration>(_options.throttleDuration);
                    }
                    break;
                case LocalFetchOutcome::Canceled:
                    break;
                }
            }
            // The task is completed after the lock is released, so a continuation running on this
            // thread could call the client without blocking on _mutex.
            switch (outcome)
            {
            case LocalFetchOutcome::Success:
                source.TrySetResult();
                break;
            case LocalFetchOutcome::Failure:
                source.TrySetFaulted("The configuration server could not be reached.");
                break;
            case LocalFetchOutcome::Throttled:
                source.TrySetFaulted("Fetching is throttled.");
                break;
            case LocalFetchOutcome::Canceled:
                source.TrySetCanceled();
                break;
            }
        },
        _options.fetchLatency);
    return source.GetTask();
}

ConfigInfo LocalRemoteConfigClient::Info() const
{
    const std::lock_guard lock(_mutex);
    return _info;
}

Task<bool> LocalRemoteConfigClient::ActivateAsync()
{
    Values activated;
    std::chrono::system_clock::time_point fetchTime;
    {
        const std::lock_guard lock(_mutex);
        if (!_activationDue)
        {
            return CompletedTask<bool>(false);
        }
        // Cleared before the comparison, so each successful fetch is considered for activation
        // once; a repeated call answers false until another fetch succeeds.
        _activationDue = false;
        const bool changed = _active != _fetched;
        _active = _fetched;
        if (!changed)
        {
            return CompletedTask<bool>(false);
        }
        // Copied under the lock so that the file is written outside it and a slow disk does not
        // hold up lookups or the worker.
        activated = _active;
        fetchTime = _info.fetchTime;
    }
    SaveCache(activated, fetchTime);
    return CompletedTask<bool>(true);
}

RemoteConfigValue LocalRemoteConfigClient::GetValue(std::string_view key) const
{
    const std::lock_guard lock(_mutex);
    // Presence decides, not content: an empty remote text still wins over a default.
    if (const auto remote = _active.find(key); remote != _active.end())
    {
        return RemoteConfigValue(remote->second, ConfigValueSource::Remote);
    }
    if (const auto fallback = _defaults.find(key); fallback != _defaults.end())
    {
        return RemoteConfigValue(fallback->second, ConfigValueSource::Default);
    }
    return RemoteConfigValue();
}

int LocalRemoteConfigClient::ServerFetchCount() const
{
    const std::lock_guard lock(_mutex);
    return _serverFetches;
}

void LocalRemoteConfigClient::LoadCache()
{
    if (_options.cacheFile.empty())
    {
        return;
    }
    std::ifstream file(_options.cacheFile);
    if (!file.is_open())
    {
        return;
    }
    std::stringstream text;
    text << file.rdbuf();
    const std::optional<engine::Json> parsed = engine::ParseJson(text.str());
    const engine::Json* fetchTime = parsed ? engine::FindJsonKey(*parsed, FetchTimeKey) : nullptr;
    const engine::Json* values = parsed ? engine::FindJsonKey(*parsed, ValuesKey) : nullptr;
    // Unparsable text leaves both pointers null, so this one test covers broken JSON, missing
    // members and members of the wrong kind.
    if (fetchTime == nullptr || !fetchTime->is_number_integer() || values == nullptr || !values->is_object())
    {
        engine::Log::Warning("[LocalRemoteConfig] The cache file '" + _options.cacheFile.string() +
                             "' is unreadable; it is ignored.");
        return;
    }
    Values cached;
    for (const auto& [key, value] : values->items())
    {
        // A member that is not a string is skipped without a warning; the others are still loaded.
        if (value.is_string())
        {
            cached.emplace(key, value.get<std::string>());
        }
    }
    // Both maps get the cached values and _activationDue stays false, so they are answered at once
    // and activating before a new fetch returns false.
    _fetched = cached;
    _active = std::move(cached);
    // Lets the first fetch of this run be answered from the cache while the stored time is young
    // enough.
    _hasFetched = true;
    _info.lastFetchStatus = LastFetchStatus::Success;
    _info.fetchTime = FromMilliseconds(*fetchTime);
}

void LocalRemoteConfigClient::SaveCache(const Values& values, std::chrono::system_clock::time_point fetchTime) const
{
    if (_options.cacheFile.empty())
    {
        return;
    }
    engine::OrderedJson record;
    // Milliseconds are coarser than some system clocks, so a reloaded fetch time can differ from
    // the saved one by less than a millisecond.
    record[FetchTimeKey] = ToMilliseconds(fetchTime);
    record[ValuesKey] = engine::OrderedJson::object();
    for (const auto& [key, value] : values)
    {
        record[ValuesKey][key] = value;
    }
    std::error_code ignored;
    if (_options.cacheFile.has_parent_path())
    {
        std::filesystem::create_directories(_options.cacheFile.parent_path(), ignored);
    }
    std::ofstream file(_options.cacheFile, std::ios::out | std::ios::trunc);
    file << engine::DumpJson(record);
    // A failed open also sets the stream's fail bit, so this check covers the open as well as the
    // write.
    if (!file.good())
    {
        engine::Log::Warning("[LocalRemoteConfig] Cannot write the cache file '" + _options.cacheFile.string() + "'.");
    }
}
} // namespace services
