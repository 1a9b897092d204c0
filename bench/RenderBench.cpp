// Frame time of level 1 (43 x 43 cells, about 1,700 blocks) drawn offscreen through the GL renderer, against
// the same loop headless. Start-up and the level's build are left out: each figure is the difference between a
// long and a short run, per extra frame.

#include "content/LaunchScene.h"
#include "content/Scenes.h"
#include "engine/core/Log.h"
#include "engine/platform/DesktopRunner.h"
#include "engine/world/World.h"

#include <benchmark/benchmark.h>

#include <string_view>

namespace
{
// Total loop time of a run of the given length, in microseconds.
double RunLevel(engine::RunMode mode, int frames)
{
    engine::WorldSettings settings;
    settings.assetsRoot = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
    engine::World world(settings);
    content::RegisterScenes(world);
    world.LoadScene(content::LaunchScene::BuildIndex);
    bool levelRequested = false;
    world.AddFrameEndHook([&world, &levelRequested] {
        if (!levelRequested)
        {
            world.LoadScene(1);
            levelRequested = true;
        }
    });
    engine::DesktopRunner runner(world);
    engine::RunOptions options;
    options.mode = mode;
    options.frames = frames;
    if (runner.Run(options) != 0)
    {
        return 0.0;
    }
    return runner.Report().meanFrameUs * runner.Report().framesRun;
}

void LevelFrame(benchmark::State& state, engine::RunMode mode)
{
    constexpr int Short = 60;
    constexpr int Long = 300;
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    double frameUs = 0.0;
    for (auto _ : state)
    {
        frameUs = (RunLevel(mode, Long) - RunLevel(mode, Short)) / (Long - Short);
        state.SetIterationTime(frameUs * 1e-6);
    }
    engine::Log::SetSink(nullptr);
    state.counters["frame_ms"] = frameUs / 1000.0;
}

BENCHMARK_CAPTURE(LevelFrame, Offscreen, engine::RunMode::Offscreen)
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LevelFrame, Headless, engine::RunMode::Headless)
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);
} // namespace
