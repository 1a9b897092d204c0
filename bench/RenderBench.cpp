// Frame time of the demo scene (about 4,000 instanced cubes, 200 interface elements) drawn offscreen through
// the GL renderer, against the same loop headless. The scene's build is left out: each figure is the
// difference between a long and a short run, per extra frame.

#include "app/DemoScene.h"
#include "engine/platform/DesktopRunner.h"
#include "engine/world/World.h"

#include <benchmark/benchmark.h>

namespace
{
// Total loop time of a run of the given length, in microseconds.
double RunDemo(engine::RunMode mode, int frames)
{
    engine::WorldSettings settings;
    engine::World world(settings);
    app::RegisterDemoScene(world);
    world.LoadScene(0);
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

void DemoFrame(benchmark::State& state, engine::RunMode mode)
{
    constexpr int Short = 30;
    constexpr int Long = 150;
    double frameUs = 0.0;
    for (auto _ : state)
    {
        frameUs = (RunDemo(mode, Long) - RunDemo(mode, Short)) / (Long - Short);
        state.SetIterationTime(frameUs * 1e-6);
    }
    state.counters["frame_ms"] = frameUs / 1000.0;
}

BENCHMARK_CAPTURE(DemoFrame, Offscreen, engine::RunMode::Offscreen)
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DemoFrame, Headless, engine::RunMode::Headless)
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);
} // namespace
