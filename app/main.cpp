// Entry point of the game: reads the command line, makes the world, registers the scenes, gives the world its
// sound output and runs the desktop loop from scene 0 (or from the rail-grid prototype). No game rules here.

#include "app/CommandLine.h"
#include "app/PrototypeDriveKey.h"
#include "content/LaunchAds.h"
#include "content/LaunchScene.h"
#include "content/PrototypeScene.h"
#include "content/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/Notification.h"
#include "engine/platform/DesktopRunner.h"
#include "engine/platform/MixerAudioBackend.h"
#include "engine/world/World.h"
#include "services/ServiceClients.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
// An assets directory under the working directory wins over the source tree's path fixed at build
// time. The error_code overload makes a failed lookup count as "not there" instead of throwing.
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
    // Help is looked at before errors, so "--help --bogus" prints the help and returns 0, while
    // "--bogus --help" stops at the first option and returns 2.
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
    content::RegisterScenes(world);
    // A copy, because commandLine is const and the fallback scene count and the audio callback are
    // still to be filled in.
    engine::RunOptions run = commandLine.run;
    // Declared outside the branch so that the subscription lives until the run is over.
    engine::Subscription prototypeLoads;
    if (commandLine.prototype)
    {
        world.LoadScene(content::PrototypeScene::BuildIndex);
        prototypeLoads = world.SceneLoaded.Join([&world](int buildIndex) {
            if (buildIndex == content::PrototypeScene::BuildIndex)
            {
                app::PrototypeDriveKey::Attach(world);
            }
        });
        // The prototype is a single scene, so its screenshot has no second one to wait for.
        run.fallbackScenes = 1;
    }
    else
    {
        if (commandLine.debugPanel)
        {
            content::LaunchAds::EnableDebugPanel(world);
        }
        world.LoadScene(content::LaunchScene::BuildIndex);
        // Without a display the screenshot waits for the level: the launch scene, then the level scene.
        run.fallbackScenes = 2;
    }

    // Captures the world by reference, which holds because the world is declared before the runner
    // and outlives it.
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
    // Parse turns away negative counts, so a negative one here means that no limit was set on the
    // command line. The second test skips the mean when no frame ran.
    if (commandLine.run.frames >= 0 && report.framesRun > 0)
    {
        char figure[96];
        // The mean is in microseconds and is divided down to milliseconds: 16667 prints as 16.667.
        std::snprintf(figure, sizeof(figure), "Mean frame time %.3f ms over %d frames.", report.meanFrameUs / 1000.0,
                      report.framesRun);
        engine::Log::Info(figure);
    }
    if (report.fellBackToOffscreen && !report.screenshotWritten.empty())
    {
        engine::Log::Info("To see more, run on a display, or render longer offscreen: --frames 1200 --screenshot "
                          "FILE (tools/play passes its arguments on to the game).");
    }
    return exitCode;
}
