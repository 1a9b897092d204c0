// Entry point of the game: reads the command line, makes the world, registers the scenes, gives the world its
// sound output and runs the desktop loop from scene 0. No game rules here.

#include "app/CommandLine.h"
#include "app/DemoScene.h"
#include "content/LaunchAds.h"
#include "content/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DesktopRunner.h"
#include "engine/platform/MixerAudioBackend.h"
#include "services/ServiceClients.h"

#include <cstdio>
#include <filesystem>
#include <memory>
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
    services::ServiceClients::InstallLocal(world);
    if (commandLine.demo)
    {
        app::RegisterDemoScene(world);
    }
    else
    {
        content::RegisterScenes(world);
        if (commandLine.debugPanel)
        {
            content::LaunchAds::EnableDebugPanel(world);
        }
    }
    world.LoadScene(0);

    engine::RunOptions run = commandLine.run;
    run.audioOpened = [&world](engine::MixerAudio& output) {
        world.SetAudioBackend(std::make_unique<engine::MixerAudioBackend>(output));
    };
    engine::DesktopRunner runner(world);
    const int exitCode = runner.Run(run);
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
