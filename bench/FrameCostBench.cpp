// What a headless level frame costs, idle and driving, on level 1 (43 x 43) and on a 256 x 256 grid written by the
// same generator (tools/make-levels, at build time). An idle frame should cost about the same on both: its work
// follows what moves, not what exists. "x real time" is the 120 fps frame (8,333 us) over the frame's cost.
#include "content/LaunchScene.h"
#include "content/LevelScene.h"
#include "content/Scenes.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/world/World.h"
#include "game/save_system/SaveDataManager.h"
#include "game/train/TrainGridMovement.h"
#include "game/train/WagonManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace
{
constexpr std::int64_t FrameUs = 8333;

enum class Grid
{
    LevelOne,
    Large,
};

std::unique_ptr<engine::World> LevelWorld(Grid grid)
{
    engine::WorldSettings settings;
    settings.assetsRoot = grid == Grid::LevelOne ? std::filesystem::path(VELMORA_SOURCE_DIR) / "assets"
                                                 : std::filesystem::path(VELMORA_LARGE_LEVEL_ASSETS);
    auto world = std::make_unique<engine::World>(settings);
    content::RegisterScenes(*world);
    if (grid == Grid::Large)
    {
        world->RegisterScene(1, "Level_1", [](engine::World& w) { content::LevelScene::Build(w, {1, 256, 16}); });
    }
    world->LoadScene(content::LaunchScene::BuildIndex);
    world->Frame(16667);
    // A player past the tutorial, so that no tutorial step or shop visit holds the train.
    Velmora::SaveDataManager& save = *Velmora::SaveDataManager::Instance();
    (void)save.CurrentGold();
    save.OnTutorialFinished();
    save.SetTutorialStep(5);
    world->LoadScene(1);
    // The level builds over a few frames, then its start-up tweens and waits settle.
    for (int i = 0; i < 240; ++i)
    {
        world->Frame(FrameUs);
    }
    return world;
}

void StartDriving(engine::World& world)
{
    auto* wagons = world.FindFirstObjectByType<Velmora::WagonManager>();
    for (int i = 0; i < 6; ++i)
    {
        wagons->AddWagon(&world.CreateGameObject("Wagon")->GetTransform());
    }
    world.FindFirstObjectByType<Velmora::TrainGridMovement>()->StartMovement();
    for (int i = 0; i < 240; ++i)
    {
        world.Frame(FrameUs);
    }
}

void MeasureFrames(benchmark::State& state, bool driving)
{
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    auto world = LevelWorld(static_cast<Grid>(state.range(0)));
    if (driving)
    {
        StartDriving(*world);
    }
    for (auto _ : state)
    {
        world->Frame(FrameUs);
    }
    // Shows that the driving train is still on its way when the measurement ends.
    state.counters["driving"] = world->FindFirstObjectByType<Velmora::TrainGridMovement>()->IsMoving() ? 1.0 : 0.0;
    state.counters["colliders"] = static_cast<double>(world->Physics().ColliderCount());
    state.counters["x real time"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * FrameUs * 1e-6, benchmark::Counter::kIsRate);
    engine::Log::SetSink(nullptr);
}

void BM_IdleLevelFrame(benchmark::State& state)
{
    MeasureFrames(state, false);
}
BENCHMARK(BM_IdleLevelFrame)
    ->Arg(static_cast<int>(Grid::LevelOne))
    ->Arg(static_cast<int>(Grid::Large))
    ->Unit(benchmark::kMicrosecond);

void BM_DrivingLevelFrame(benchmark::State& state)
{
    MeasureFrames(state, true);
}
BENCHMARK(BM_DrivingLevelFrame)
    ->Arg(static_cast<int>(Grid::LevelOne))
    ->Arg(static_cast<int>(Grid::Large))
    ->Unit(benchmark::kMicrosecond);
} // namespace
