/*
 * Builds small level descriptions in memory and writes them where an assets root keeps its level
 * files. A test usually makes a temporary root, builds a level with one of the two Make*Level
 * functions and passes both to WriteLevelFile.
 */
#include "tests/support/LevelFixtures.h"

#include "engine/storage/Json.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridNames.h"
#include "game/save_system/SaveDataSerializer.h"

#include <atomic>
#include <fstream>
#include <unistd.h>

namespace testing_support
{
using namespace Velmora;

LevelGridData MakeRingLevel(int levelId, int size, int railRing)
{
    LevelGridData level;
    level.LevelId = levelId;
    level.Width = size;
    level.Height = size;
    level.InitialState.emplace();
    for (int x = 0; x < size; ++x)
    {
        for (int y = 0; y < size; ++y)
        {
            GridCellData cell;
            cell.XCoordinate = x;
            cell.YCoordinate = y;
            const int ring = GridManager::RingOf(x, y, size, size);
            // The houses are tested before the rings, so they win over them. With size 7 and
            // railRing 1 they stand at (2, 3) and (4, 3); with size 5 both fall on (2, 2) and only
            // the sell house is placed.
            if (x == railRing + 1 && y == size / 2)
            {
                cell.EntityType = CellType::SellHouse;
            }
            else if (x == size - railRing - 2 && y == size / 2)
            {
                cell.EntityType = CellType::UpgradeHouse;
            }
            else if (ring == railRing)
            {
                cell.EntityType = CellType::Rail;
            }
            else if (ring < railRing)
            {
                cell.EntityType = CellType::Resource;
                // With railRing 2, rings 0 and 1 hold "ore_0" and "ore_1".
                cell.ResourceTypeId = "ore_" + std::to_string(ring);
            }
            level.InitialState->push_back(cell);
        }
    }
    return level;
}

LevelGridData MakeRailLevel(int levelId, int width, int height, const std::vector<Coordinates>& rails)
{
    LevelGridData level;
    level.LevelId = levelId;
    level.Width = width;
    level.Height = height;
    level.InitialState.emplace();
    for (const Coordinates c : rails)
    {
        // Only rail cells are listed; all other cells of the level get no entry.
        level.InitialState->push_back({c.x, c.y, std::string(CellType::Rail), std::nullopt});
    }
    return level;
}

void WriteLevelFile(const std::filesystem::path& assetsRoot, const LevelGridData& level)
{
    std::filesystem::create_directories(assetsRoot / "LevelData");
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    std::ofstream(assetsRoot / "LevelData" / ("Level_" + std::to_string(level.LevelId) + ".json"))
        << SaveDataSerializer::WriteLevel(level, engine::JsonNaming::MemberNames);
}

std::filesystem::path MakeTemporaryAssetsRoot(const std::string& kind)
{
    static std::atomic<int> counter{0};
    // The process id separates test processes running side by side, the counter separates calls
    // within one.
    auto path = std::filesystem::temp_directory_path() /
                ("velmora-" + kind + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1)));
    // Process ids get reused, so a directory left by an earlier run may have this name and must be
    // emptied.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path / "LevelData");
    return path;
}
} // namespace testing_support
