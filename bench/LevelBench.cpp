#include "content/LaunchScene.h"
#include "content/Scenes.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/world/World.h"
#include "game/train/TrainController.h"
#include "game/train/TrainGridMovement.h"
#include "game/train/WagonManager.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
std::unique_ptr<engine::World> MakeWorld()
{
    engine::WorldSettings settings;
    settings.assetsRoot = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
    auto world = std::make_unique<engine::World>(settings);
    content::RegisterScenes(*world);
    world->LoadScene(content::LaunchScene::BuildIndex);
    world->Frame(16667);
    return world;
}

// The three frames that build level 1 (43 x 43 cells, 1,728 blocks) from its level file.
void BM_LevelOneBuild(benchmark::State& state)
{
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    for (auto _ : state)
    {
        // A fresh run each time, so that tearing down the previous level is not measured.
        state.PauseTiming();
        auto world = MakeWorld();
        world->LoadScene(1);
        state.ResumeTiming();
        world->Frame(8333);
        world->Frame(8333);
        world->Frame(8333);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    engine::Log::SetSink(nullptr);
}
BENCHMARK(BM_LevelOneBuild)->Unit(benchmark::kMillisecond);

// One frame of level 1's game logic with the train driving and eight wagons in the chain (no rendering).
void BM_LevelOneDrivingFrame(benchmark::State& state)
{
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    auto world = MakeWorld();
    world->LoadScene(1);
    for (int i = 0; i < 30; ++i)
    {
        world->Frame(8333);
    }
    auto* wagons = world->FindFirstObjectByType<Velmora::WagonManager>();
    for (int i = 0; i < 6; ++i)
    {
        wagons->AddWagon(&world->CreateGameObject("Wagon")->GetTransform());
    }
    world->FindFirstObjectByType<Velmora::TrainGridMovement>()->StartMovement();
    for (int i = 0; i < 240; ++i)
    {
        world->Frame(8333);
    }
    for (auto _ : state)
    {
        world->Frame(8333);
    }
    engine::Log::SetSink(nullptr);
}
BENCHMARK(BM_LevelOneDrivingFrame)->Unit(benchmark::kMicrosecond);
} // namespace
