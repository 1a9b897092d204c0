#include "tests/content/LevelGameplayScene.h"

#include "content/LaunchScene.h"
#include "content/Scenes.h"
#include "engine/storage/Json.h"
#include "game/save_system/SaveDataSerializer.h"
#include "game/train/TrainController.h"

#include <atomic>
#include <fstream>
#include <unistd.h>

namespace testing_support
{
using namespace Velmora;

LevelGridData MakeFixtureLevel(int levelId)
{
    constexpr int side = LevelGameplayScene::Side;
    constexpr int railRing = 2;
    LevelGridData level;
    level.LevelId = levelId;
    level.Width = side;
    level.Height = side;
    level.InitialState.emplace();
    for (int x = 0; x < side; ++x)
    {
        for (int y = 0; y < side; ++y)
        {
            GridCellData cell;
            cell.XCoordinate = x;
            cell.YCoordinate = y;
            const int ring = GridManager::RingOf(x, y, side, side);
            if (x == 3 && y == 4)
            {
                cell.EntityType = "SellHouse";
            }
            else if (x == 5 && y == 4)
            {
                cell.EntityType = "UpgradeHouse";
            }
            else if (ring == railRing)
            {
                cell.EntityType = "Rail";
            }
            else if (ring < railRing)
            {
                cell.EntityType = "Resource";
                cell.ResourceTypeId = "ore_" + std::to_string(ring);
            }
            level.InitialState->push_back(cell);
        }
    }
    return level;
}

namespace
{
std::filesystem::path MakeAssetsRoot()
{
    static std::atomic<int> counter{0};
    auto path = std::filesystem::temp_directory_path() /
                ("velmora-gameplay-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1)));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path / "LevelData");
    std::filesystem::copy_file(std::filesystem::path(VELMORA_SOURCE_DIR) / "assets" / "settings.json",
                               path / "settings.json");
    for (int level = 1; level <= 3; ++level)
    {
        std::ofstream(path / "LevelData" / ("Level_" + std::to_string(level) + ".json"))
            << SaveDataSerializer::WriteLevel(MakeFixtureLevel(level), engine::JsonNaming::MemberNames);
    }
    return path;
}
} // namespace

LevelGameplayScene::LevelGameplayScene() : _assetsRoot(MakeAssetsRoot())
{
    TestWorldOptions options;
    options.assetsRoot = _assetsRoot;
    _world = std::make_unique<TestWorld>(options);
    content::RegisterScenes(_world->World());
}

LevelGameplayScene::~LevelGameplayScene()
{
    _world.reset();
    std::error_code ignored;
    std::filesystem::remove_all(_assetsRoot, ignored);
}

void LevelGameplayScene::Load(int level)
{
    _world->LoadAndStep(content::LaunchScene::BuildIndex);
    _world->LoadAndStep(level);
    for (int frame = 0; frame < 300 && !TrainController::IsInitialized(); ++frame)
    {
        _world->Step(1);
    }
}

void LevelGameplayScene::ClearCell(int x, int y)
{
    if (BaseGrid* cell = Cell(x, y))
    {
        cell->RemoveEntity(true);
    }
}
} // namespace testing_support
