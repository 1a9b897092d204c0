/*
 * Checks the order in which ResolveDataDirectory looks for a place to store data, using a made-up
 * environment in place of the process's own. An explicit flag or the dedicated variable is used as
 * it stands, while XDG_DATA_HOME and HOME get a subfolder added. With none of them the path is
 * empty and a warning is logged.
 */
#include "engine/storage/DataDirectory.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{
using Environment = std::map<std::string, std::string, std::less<>>;

TEST(DataDirectory, FlagThenVariableThenXdgDataHomeThenHome)
{
    struct Case
    {
        const char* flag;
        Environment environment;
        std::filesystem::path expected;
    };
    // An empty variable counts as unset, and a relative XDG_DATA_HOME is passed over for HOME.
    const std::vector<Case> cases = {
        {"/flag", {{"VELMORA_DATA_DIR", "/env"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/u"}}, "/flag"},
        {"", {{"VELMORA_DATA_DIR", "/env"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/u"}}, "/env"},
        {"", {{"VELMORA_DATA_DIR", ""}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/u"}}, "/xdg/velmora-rails"},
        {"", {{"XDG_DATA_HOME", "relative"}, {"HOME", "/home/u"}}, "/home/u/.local/share/velmora-rails"},
        {"", {{"XDG_DATA_HOME", ""}, {"HOME", "/home/u"}}, "/home/u/.local/share/velmora-rails"},
        {"", {{"HOME", "/home/u"}}, "/home/u/.local/share/velmora-rails"},
    };
    for (const Case& c : cases)
    {
        // Keeps an unset variable (no value) apart from one set to an empty string. The map's
        // std::less<> lets it search by string_view without building a string.
        const auto lookup = [&](std::string_view name) -> std::optional<std::string> {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? std::nullopt : std::optional<std::string>(found->second);
        };
        EXPECT_EQ(engine::ResolveDataDirectory(c.flag, lookup), c.expected) << c.flag;
    }
}

TEST(DataDirectory, NoHomeMeansMemoryWithAWarning)
{
    testing_support::LogCapture log;
    EXPECT_TRUE(
        engine::ResolveDataDirectory("", [](std::string_view) { return std::optional<std::string>(); }).empty());
    EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 1);
}
} // namespace
