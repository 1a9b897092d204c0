#include "content/LaunchScene.h"
#include "content/Scenes.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/QueuedInputSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/world/World.h"
#include "game/economy/GameManager.h"
#include "game/grid/GridManager.h"
#include "game/grid/RailEntity.h"
#include "game/save_system/SaveDataManager.h"
#include "game/save_system/UnitWagonData.h"
#include "game/train/ResourceStack.h"
#include "game/train/TrainController.h"
#include "game/train/UnitWagon.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
constexpr std::int64_t FrameUs = 8333;

int PiecesOnRails()
{
    int pieces = 0;
    for (const auto& rail : Velmora::GridManager::Instance()->RailEntities())
    {
        if (const Velmora::RailEntity* live = rail.Get())
        {
            pieces += live->ReturnDroppedResourceCount();
        }
    }
    return pieces;
}

// A world with the game's scenes, the log silenced, after the launch scene's first frame.
std::unique_ptr<engine::World> LaunchedWorld()
{
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    engine::WorldSettings settings;
    settings.assetsRoot = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
    auto world = std::make_unique<engine::World>(settings);
    content::RegisterScenes(*world);
    world->LoadScene(content::LaunchScene::BuildIndex);
    world->Frame(FrameUs);
    return world;
}

// One frame of level 1's game logic (no rendering) in the thick of mining: ten unit wagons of levels 10 to 1
// striking the blocks beside the ring as the train drives, pieces landing and lying on the rails, the load
// filling up, and a coin shower always in the air.
// With state.range(0) == 0 the level's interface is switched off first, so that the figure is the game's own
// logic and physics without the interface layout.
void BM_LevelOneMiningFrame(benchmark::State& state)
{
    const bool withInterface = state.range(0) != 0;
    auto world = LaunchedWorld();

    Velmora::SaveDataManager* save = Velmora::SaveDataManager::Instance();
    save->SetCurrentLevel(1);
    save->OnTutorialFinished();
    std::vector<Velmora::UnitWagonData> wagons;
    for (int i = 0; i < 10; ++i)
    {
        // Falling levels front to back, so that no two neighbours merge.
        wagons.push_back({10 - i, i + 2});
    }
    save->SaveUnitWagonsData(wagons);
    world->LoadScene(1);
    for (int frame = 0;
         frame < 1200 && !(Velmora::TrainController::IsInitialized() &&
                           world->FindFirstObjectByType<Velmora::TrainController>()->GetUnitWagons().size() == 10);
         ++frame)
    {
        world->Frame(FrameUs);
    }
    auto* train = world->FindFirstObjectByType<Velmora::TrainController>();
    Velmora::GameManager* game = Velmora::GameManager::Instance();
    // The player holds a finger on the field to drive.
    auto input = std::make_shared<engine::QueuedInputSource>();
    world->GetInput().SetSource(input);
    input->FingerDown(0, {540.0f, 760.0f});
    // Drive until the wagons have mined a good way round the ring and pieces lie about.
    for (int frame = 0; frame < 120 * 90 && PiecesOnRails() < 200; ++frame)
    {
        if (frame % 180 == 0)
        {
            game->SpawnCoins();
        }
        world->Frame(FrameUs);
    }
    if (!withInterface)
    {
        for (engine::Canvas* canvas : world->FindObjectsByType<engine::Canvas>())
        {
            if (canvas->IsRootCanvas())
            {
                canvas->GetGameObject().SetActive(false);
            }
        }
        world->Frame(FrameUs);
    }
    const int piecesBefore = PiecesOnRails();
    int frame = 0;
    for (auto _ : state)
    {
        if (frame++ % 180 == 0)
        {
            game->SpawnCoins();
        }
        world->Frame(FrameUs);
    }
    state.counters["unit_wagons"] = static_cast<double>(train->GetUnitWagons().size());
    state.counters["pieces_on_rails_start"] = piecesBefore;
    state.counters["pieces_on_rails_end"] = PiecesOnRails();
    state.counters["load"] = save->ResourcesStack()->CurrentStackSize;
    state.counters["blocks_left"] = save->CurrentSceneResource();
    world.reset();
    engine::Log::SetSink(nullptr);
}
BENCHMARK(BM_LevelOneMiningFrame)
    ->ArgName("interface")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000);
// What a rail's creation or removal costs on level 1 (1,849 cells) once the level is built: the level snapshot
// and the save that follow each change. The rail has already left the rail list, so every call repeats only that.
void BM_LevelOneRailChange(benchmark::State& state)
{
    auto world = LaunchedWorld();
    Velmora::SaveDataManager* save = Velmora::SaveDataManager::Instance();
    save->SetCurrentLevel(1);
    save->OnTutorialFinished();
    world->LoadScene(1);
    for (int frame = 0; frame < 1200 && !Velmora::TrainController::IsInitialized(); ++frame)
    {
        world->Frame(FrameUs);
    }
    Velmora::GridManager* grid = Velmora::GridManager::Instance();
    Velmora::RailEntity* rail = grid->RailEntities().back().Get();
    grid->RemoveRail(rail);
    for (auto _ : state)
    {
        grid->RemoveRail(rail);
    }
    world.reset();
    engine::Log::SetSink(nullptr);
}
BENCHMARK(BM_LevelOneRailChange)->Unit(benchmark::kMicrosecond);
} // namespace
