#pragma once
// The program's command line: how to run (window, offscreen screenshot, headless), at which window size, for how
// many frames, and where the preference store lives. The flags serve tests and tooling and are documented in --help
// only.

#include "engine/platform/DesktopRunner.h"

#include <filesystem>
#include <string>
#include <vector>

namespace app
{
struct CommandLine
{
    engine::RunOptions run;
    std::filesystem::path dataDirectory;
    bool showHelp = false;
    // Opens the rail-grid prototype's scene instead of the game.
    bool prototype = false;
    // Wakes the developer's debug panel in the launch scene.
    bool debugPanel = false;
    // Set when the arguments could not be read; the text says why.
    std::string error;

    [[nodiscard]] static CommandLine Parse(const std::vector<std::string>& arguments);
    [[nodiscard]] static const char* HelpText();
};
} // namespace app
