/*
 * Picks the directory for stored data by testing candidates in a fixed order and returning at the
 * first usable one. The environment arrives as a function, so the same rules work on the process's
 * variables or on a supplied set.
 */
#include "engine/storage/DataDirectory.h"

#include "engine/core/Log.h"

#include <cstdlib>

namespace engine
{
namespace
{
constexpr std::string_view AppFolder = "velmora-rails";
} // namespace

std::filesystem::path ResolveDataDirectory(std::string_view dataDirFlag, const EnvironmentLookup& environment)
{
    if (!dataDirFlag.empty())
    {
        return std::filesystem::path(dataDirFlag);
    }
    // A lookup holding no function counts as an environment with nothing set, since calling it
    // would throw.
    const auto lookup = [&](std::string_view name) {
        std::optional<std::string> value = environment ? environment(name) : std::nullopt;
        return value && !value->empty() ? value : std::nullopt;
    };
    if (const auto overridden = lookup("VELMORA_DATA_DIR"))
    {
        return std::filesystem::path(*overridden);
    }
    if (const auto dataHome = lookup("XDG_DATA_HOME"); dataHome && std::filesystem::path(*dataHome).is_absolute())
    {
        return std::filesystem::path(*dataHome) / AppFolder;
    }
    if (const auto home = lookup("HOME"))
    {
        return std::filesystem::path(*home) / ".local" / "share" / AppFolder;
    }
    Log::Warning("No data directory found (HOME is not set); preferences are kept in memory for this run.");
    return {};
}

std::filesystem::path DefaultDataDirectory(std::string_view dataDirFlag)
{
    // The name is copied because getenv needs a terminated string, which a string_view does not
    // promise.
    return ResolveDataDirectory(dataDirFlag, [](std::string_view name) -> std::optional<std::string> {
        const char* value = std::getenv(std::string(name).c_str());
        return value ? std::optional<std::string>(value) : std::nullopt;
    });
}
} // namespace engine
