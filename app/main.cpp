// Entry point of the game: reads the command line, makes the world, registers the scenes and runs the
// desktop loop. No game rules here.

#include "app/CommandLine.h"
#include "app/DemoScene.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DesktopRunner.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
std::filesystem::path AssetsRoot()
{
    std::error_code error;
    if (std::filesystem::is_directory("assets", error))
    {
        return "assets";
    }
    return std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
}
} // namespace

int main(int argc, char** argv)
{
    const app::CommandLine commandLine = app::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (commandLine.showHelp)
    {
        std::fputs(app::CommandLine::HelpText(), stdout);
        return 0;
    }
    if (!commandLine.error.empty())
    {
        engine::Log::Error(commandLine.error);
        std::fputs(app::CommandLine::HelpText(), stderr);
        return 2;
    }

    engine::WorldSettings settings;
    settings.assetsRoot = AssetsRoot();
    settings.dataDirectory = commandLine.dataDirectory;
    engine::World world(settings);
    app::RegisterDemoScene(world);
    world.LoadScene(0);

    engine::DesktopRunner runner(world);
    const int exitCode = runner.Run(commandLine.run);
    const engine::RunReport& report = runner.Report();
    if (commandLine.run.mode == engine::RunMode::Headless)
    {
        engine::Log::Info("Headless run finished after " + std::to_string(report.framesRun) + " frames.");
    }
    if (commandLine.run.frames >= 0 && report.framesRun > 0)
    {
        char figure[96];
        std::snprintf(figure, sizeof(figure), "Mean frame time %.3f ms over %d frames.", report.meanFrameUs / 1000.0,
                      report.framesRun);
        engine::Log::Info(figure);
    }
    return exitCode;
}
