#include "content/LaunchScene.h"
#include "content/Scenes.h"
#include "engine/core/Log.h"
#include "engine/world/World.h"
#include "game/save_system/SaveDataManager.h"
#include "tests/support/ScriptedPlayer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace
{
// The scripted player drives level 2 from a new game with the tutorial finished until the level is complete,
// headless, frames of the given length in microseconds. Game time against wall time is the figure we track.
void BM_ScriptedPlayerCompletesLevelTwo(benchmark::State& state)
{
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    const auto frameUs = static_cast<std::int64_t>(state.range(0));
    // A safety net: four hours of game time.
    const std::int64_t maxFrames = 4LL * 3600LL * 1000000LL / frameUs;
    testing_support::ScriptedPlayer::Stats stats;
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    bool completed = false;
    for (auto _ : state)
    {
        state.PauseTiming();
        engine::WorldSettings settings;
        settings.assetsRoot = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
        auto world = std::make_unique<engine::World>(settings);
        content::RegisterScenes(*world);
        world->LoadScene(content::LaunchScene::BuildIndex);
        world->Frame(frameUs);
        Velmora::SaveDataManager& save = *Velmora::SaveDataManager::Instance();
        (void)save.CurrentGold();
        save.OnTutorialFinished();
        save.SetTutorialStep(5);
        world->LoadScene(2);
        world->Frame(frameUs);
        testing_support::ScriptedPlayer player(*world);
        const double gameStart = world->GameTime();
        state.ResumeTiming();

        const auto wallStart = std::chrono::steady_clock::now();
        for (std::int64_t frame = 0; frame < maxFrames && !player.LevelCompleted(); ++frame)
        {
            player.BeforeFrame();
            world->Frame(frameUs);
        }
        wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

        state.PauseTiming();
        gameSeconds = world->GameTime() - gameStart;
        completed = player.LevelCompleted();
        stats = player.GetStats();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["game_s"] = gameSeconds;
    state.counters["wall_s"] = wallSeconds;
    state.counters["ratio"] = wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
    state.counters["completed"] = completed ? 1.0 : 0.0;
    state.counters["gold_earned"] = stats.goldEarned;
    state.counters["wagons_bought"] = stats.wagonsBought;
    state.counters["top_wagon_level"] = stats.highestWagonLevel;
    state.counters["sales"] = stats.sales;
    state.counters["upgrades"] = stats.speedUpgrades + stats.capacityUpgrades;
    engine::Log::SetSink(nullptr);
}
// Frames of 1/60 s, as the game runs on a phone, and of 1/30 s, where play still goes the same way.
BENCHMARK(BM_ScriptedPlayerCompletesLevelTwo)->Arg(16667)->Arg(33333)->Iterations(1)->Unit(benchmark::kSecond);
} // namespace
