#pragma once
// Where the desktop program keeps the user's data (the preference store): the --data-dir flag, else the
// environment variable VELMORA_DATA_DIR, else $XDG_DATA_HOME/velmora-rails, else ~/.local/share/velmora-rails.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{
// Looks up an environment variable; none when it is unset.
using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view name)>;

// The data directory for a --data-dir flag value (empty when the flag was not given) and an environment. Empty
// values count as unset, and a relative XDG_DATA_HOME is ignored as the XDG rules require. When even HOME is
// missing, the result is empty (preferences stay in memory) after one warning line.
[[nodiscard]] std::filesystem::path ResolveDataDirectory(std::string_view dataDirFlag,
                                                         const EnvironmentLookup& environment);

// The same, with the process's environment.
[[nodiscard]] std::filesystem::path DefaultDataDirectory(std::string_view dataDirFlag = {});
} // namespace engine
