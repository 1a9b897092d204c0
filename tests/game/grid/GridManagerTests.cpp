/*
 * Builds small levels through GridTestScene and checks how GridManager lays out cells, walks the
 * rail ring, repairs level records and records the live grid. Expected values come from the border
 * distance RingOf returns: blocks lie on the rings outside the rail, and two houses stand just
 * inside it. Two record orders meet here: FixLevelData writes column by column, while
 * GetCurrentLevelGridData writes row by row, so an index that suits one picks another cell in the
 * other. The last test changes the grid step by step and compares the record kept by
 * SaveDataManager with a fresh one from the grid.
 */
#include "engine/scene/GameObject.h"
#include "game/grid/GridManager.h"
#include "game/grid/RailEntity.h"
#include "game/grid/ResourceEntity.h"
#include "game/grid/SellHouse.h"
#include "game/grid/UpgradeHouse.h"
#include "game/save_system/SaveDataManager.h"
#include "game/save_system/SaveDataSerializer.h"
#include "tests/game/grid/GridTestScene.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
using testing_support::GridTestScene;
using testing_support::MakeRingLevel;
using Velmora::BaseGrid;
using Velmora::Coordinates;
using Velmora::GridManager;
using Velmora::LevelGridData;

// Reads the cells back in the sibling order of their parent transform, which shows the order they
// were attached in. A lookup by coordinates could not show that.
std::vector<Coordinates> ChildOrder(GridManager& grid)
{
    std::vector<Coordinates> order;
    for (const engine::Transform* child : grid._gridsParent->Children())
    {
        order.push_back(child->GetGameObject().GetComponent<BaseGrid>()->coordinates);
    }
    return order;
}

// The emplace gives the level a list that is present but empty. The repair tests push records
// through that optional, so it must hold a value first.
LevelGridData EmptyLevel(int levelId, int width, int height)
{
    LevelGridData level;
    level.LevelId = levelId;
    level.Width = width;
    level.Height = height;
    level.InitialState.emplace();
    return level;
}

TEST(GridManager, RingIndexIsTheDistanceToTheNearestBorder)
{
    struct Case
    {
        int x, y, width, height, ring;
    };
    // Each expected ring is the smallest of x, y, width - 1 - x and height - 1 - y. For (3, 5) in
    // 10 x 8 these are 3, 5, 6 and 2, which gives 2.
    const Case cases[] = {{3, 5, 10, 8, 2}, {0, 0, 10, 8, 0}, {9, 7, 10, 8, 0}, {4, 3, 10, 8, 3}, {1, 6, 10, 8, 1}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(GridManager::RingOf(c.x, c.y, c.width, c.height), c.ring) << c.x << "," << c.y;
    }
}

TEST(GridManager, CellsAreMadeInASpiralAndKnowTheirNeighbours)
{
    // No block templates and no train: an empty level needs neither.
    GridTestScene scene(0, false);
    scene.WriteLevel(EmptyLevel(1, 3, 2));
    scene.Load(1);
    const std::vector<Coordinates> expected = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}};
    EXPECT_EQ(ChildOrder(scene.Grid()), expected);
    for (const Coordinates c : expected)
    {
        const BaseGrid* cell = scene.Cell(c.x, c.y);
        ASSERT_NE(cell, nullptr);
        // Grid y runs towards negative z, so cell (2, 1) stands at (2, 0, -1).
        EXPECT_EQ(cell->GetTransform().Position(), (engine::Vector3{float(c.x), 0.0f, -float(c.y)}));
    }
    // Corner cells of a 3 x 2 grid see 3 and 2 neighbours; the middle of a long side sees 5 and 3.
    EXPECT_EQ(scene.Cell(0, 0)->neighbors8.size(), 3u);
    EXPECT_EQ(scene.Cell(0, 0)->neighbors4.size(), 2u);
    EXPECT_EQ(scene.Cell(1, 0)->neighbors8.size(), 5u);
    EXPECT_EQ(scene.Cell(1, 0)->neighbors4.size(), 3u);
    // Edge neighbours in the order (x, y-1), (x-1, y), (x+1, y), (x, y+1).
    const std::vector<engine::Ref<BaseGrid>>& four = scene.Cell(1, 1)->neighbors4;
    // Cell (1, 1) lies on the last row, so (1, 2) is off the grid. The missing neighbour is left
    // out of the list, not stored as null, and the later entries move up. The size must hold
    // before the indexed reads below.
    ASSERT_EQ(four.size(), 3u);
    EXPECT_EQ(four[0]->coordinates, (Coordinates{1, 0}));
    EXPECT_EQ(four[1]->coordinates, (Coordinates{0, 1}));
    EXPECT_EQ(four[2]->coordinates, (Coordinates{2, 1}));
}

TEST(GridManager, RingStepsWalkTheRingBothWays)
{
    GridTestScene scene(1, false);
    // Ring 1 of a 6 x 6 grid is the square from (1, 1) to (4, 4), which has 4 * (4 - 1) = 12 rail
    // cells. Twelve steps therefore lead back to the start.
    scene.LoadRingLevel(6, 1, 3);
    GridManager& grid = scene.Grid();
    const std::vector<Coordinates> clockwise = {{2, 1}, {3, 1}, {4, 1}, {4, 2}, {4, 3}, {4, 4},
                                                {3, 4}, {2, 4}, {1, 4}, {1, 3}, {1, 2}, {1, 1}};
    BaseGrid* cell = scene.Cell(1, 1);
    for (const Coordinates expected : clockwise)
    {
        cell = grid.GetNextClockwiseRail(cell);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->coordinates, expected);
    }
    // The counter-clockwise step is the exact reverse.
    for (auto it = clockwise.rbegin() + 1; it != clockwise.rend(); ++it)
    {
        // The first loop ended on (1, 1), the last entry of the list. The way back therefore
        // starts one entry earlier, at (1, 2), and ends at (2, 1).
        cell = grid.GetPreviousCounterClockwiseRail(cell);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->coordinates, *it);
    }
    EXPECT_EQ(grid.GetPreviousCounterClockwiseRail(scene.Cell(1, 1))->coordinates, (Coordinates{1, 2}));
    // A step onto a cell without a rail gives none.
    EXPECT_EQ(grid.GetNextClockwiseRail(scene.Cell(0, 0)), nullptr);
}

TEST(GridManager, CornersAreRailsWithOneHorizontalAndOneVerticalRailNeighbour)
{
    GridTestScene scene(1, false);
    // Two frames are enough here, because the corner flags are set by the second build step and
    // the train is not needed.
    scene.LoadRingLevel(6, 1, 2);
    // A set makes the comparison independent of the scan order, and it fails both for a missed
    // corner and for an extra one.
    std::set<std::pair<int, int>> corners;
    for (int x = 0; x < 6; ++x)
    {
        for (int y = 0; y < 6; ++y)
        {
            if (scene.Cell(x, y)->isCornerGrid)
            {
                corners.insert({x, y});
            }
        }
    }
    const std::set<std::pair<int, int>> expected = {{1, 1}, {4, 1}, {1, 4}, {4, 4}};
    EXPECT_EQ(corners, expected);
}

TEST(GridManager, RepairRebuildsTheLevelFromItsOutermostRailRing)
{
    GridTestScene scene(2, false);
    // The loaded 3 x 3 level only provides a running GridManager with two block templates. The
    // repair takes its size and id from the record it is given, not from the loaded grid.
    scene.WriteLevel(EmptyLevel(1, 3, 3));
    scene.Load(1);
    // A 12 x 12 snapshot whose outermost rail lies on ring 2, with junk elsewhere.
    LevelGridData snapshot = EmptyLevel(4, 12, 12);
    // The ring of (5, 2) is min(5, 2, 6, 9) = 2, so this single rail is enough to fix where the
    // whole track goes.
    snapshot.InitialState->push_back({5, 2, std::string("Rail"), std::nullopt});
    // Neither junk record may survive: (0, 0) lies on ring 0 and becomes a block, and (6, 6) lies
    // on ring 5 and becomes empty.
    snapshot.InitialState->push_back({0, 0, std::string("SellHouse"), std::nullopt});
    snapshot.InitialState->push_back({6, 6, std::string("Resource"), std::string("ore_9")});
    scene.Grid().FixLevelData(snapshot);

    EXPECT_EQ(snapshot.LevelId, 4);
    // Three records went in, and the repair fills the list up to one record for each of the 12 *
    // 12 cells.
    ASSERT_EQ(snapshot.InitialState->size(), 144u);
    for (std::size_t i = 0; i < snapshot.InitialState->size(); ++i)
    {
        const Velmora::GridCellData& cell = (*snapshot.InitialState)[i];
        // Column by column.
        ASSERT_EQ(cell.XCoordinate, static_cast<int>(i / 12));
        // Index 41, for example, is x = 41 / 12 = 3 and y = 41 % 12 = 5.
        ASSERT_EQ(cell.YCoordinate, static_cast<int>(i % 12));
        const int ring = GridManager::RingOf(cell.XCoordinate, cell.YCoordinate, 12, 12);
        std::optional<std::string> type;
        std::optional<std::string> id;
        // The ring 2 track runs along columns 2 and 9. The houses stand on the middle row, 12 / 2
        // = 6, one cell inside each of those columns: x = 3 and x = 8. Both cells lie on ring 3,
        // so the ring branches below would not place them.
        if (cell.XCoordinate == 3 && cell.YCoordinate == 6)
        {
            type = "SellHouse";
        }
        else if (cell.XCoordinate == 8 && cell.YCoordinate == 6)
        {
            type = "UpgradeHouse";
        }
        else if (ring == 2)
        {
            type = "Rail";
        }
        else if (ring < 2)
        {
            // The block id follows the ring, so ring 0 gets ore_0 and ring 1 gets ore_1. Cells
            // further in than the track keep both values unset.
            type = "Resource";
            id = "ore_" + std::to_string(ring);
        }
        EXPECT_EQ(cell.EntityType, type) << cell.XCoordinate << "," << cell.YCoordinate;
        EXPECT_EQ(cell.ResourceTypeId, id) << cell.XCoordinate << "," << cell.YCoordinate;
    }
    // Repairing a repaired record must change nothing, since its outermost rail is again on ring
    // 2.
    LevelGridData again = snapshot;
    scene.Grid().FixLevelData(again);
    EXPECT_EQ(again, snapshot);

    // Without any rail the layer is the number of block templates.
    LevelGridData bare = EmptyLevel(4, 12, 12);
    scene.Grid().FixLevelData(bare);
    // In column order, index 2 * 12 + 5 is cell (2, 5). It lies on ring 2, which matches the two
    // templates of this scene.
    EXPECT_EQ((*bare.InitialState)[2 * 12 + 5].EntityType, std::optional<std::string>("Rail"));
}

TEST(GridManager, TheLevelFilesAreTheirOwnRepair)
{
    struct Case
    {
        int level, size, railRing, blocks;
    };
    // The block count is 4k(N - k) for a rail on ring k of an N x N grid. Level 1 gives 4 * 16 *
    // (43 - 16) = 1728.
    const Case cases[] = {{1, 43, 16, 1728}, {2, 37, 12, 1200}, {3, 39, 14, 1400}};
    for (const Case& c : cases)
    {
        // One template for each ring outside the rail, so that block ids up to ore_(railRing - 1)
        // exist.
        GridTestScene scene(c.railRing, false);
        scene.WriteLevel(EmptyLevel(9, 3, 3));
        scene.Load(9);
        // The file is read from the source tree, not from the temporary assets root, so this test
        // also guards the contents of the level assets.
        const std::filesystem::path file = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets" / "LevelData" /
                                           ("Level_" + std::to_string(c.level) + ".json");
        std::ifstream in(file);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto read = Velmora::SaveDataSerializer::ReadLevel(text, engine::JsonNaming::MemberNames);
        ASSERT_TRUE(read.record.has_value()) << file;
        EXPECT_EQ(read.record->LevelId, c.level);
        EXPECT_EQ(read.record->Width, c.size);
        EXPECT_EQ(read.record->Height, c.size);
        int blocks = 0;
        for (const auto& cell : *read.record->InitialState)
        {
            blocks += cell.EntityType == std::optional<std::string>("Resource") ? 1 : 0;
        }
        EXPECT_EQ(blocks, c.blocks);
        // The repair works in place, so it gets a copy and the record as read stays available for
        // the comparison.
        LevelGridData repaired = *read.record;
        scene.Grid().FixLevelData(repaired);
        EXPECT_EQ(repaired, *read.record) << "level " << c.level;
    }
}
} // namespace

namespace
{
// Sets the inherited flag directly, which puts a block into this state without the game steps that
// lead to it.
struct UsedUpBlock final : Velmora::ResourceEntity
{
    void MarkUsedUp() { _isReadyForRail = true; }
};

// Does the same for a rail, through its own inherited flag.
struct WaitingRail final : Velmora::RailEntity
{
    void MarkWaiting() { _isReadyForBeingInner = true; }
};

TEST(GridManager, TheSnapshotRecordsWhatEachCellIsAboutToBecome)
{
    GridTestScene scene(2, false);
    scene.LoadRingLevel(12, 2, 3);
    engine::World& world = scene.World().World();
    // A used-up block at (0, 0) and a rail waiting to give way at (2, 5).
    scene.Cell(0, 0)->RemoveEntity(true);
    auto* block = world.CreateGameObject("UsedUp")->AddComponent<UsedUpBlock>();
    // The block carries an id on purpose: the snapshot must drop it once the cell is recorded as a
    // rail.
    block->_resourceTypeId = "ore_0";
    block->MarkUsedUp();
    scene.Cell(0, 0)->AddEntity(block, false);
    scene.Cell(2, 5)->RemoveEntity(true);
    auto* rail = world.CreateGameObject("Waiting")->AddComponent<WaitingRail>();
    rail->MarkWaiting();
    scene.Cell(2, 5)->AddEntity(rail, false);

    // No frame runs between placing the two occupants and this call, so the snapshot must read
    // their flags as they stand.
    const LevelGridData snapshot = scene.Grid().GetCurrentLevelGridData();
    EXPECT_EQ(snapshot.LevelId, 1);
    ASSERT_EQ(snapshot.InitialState->size(), 144u);
    // Row by row.
    const auto at = [&](int x, int y) { return (*snapshot.InitialState)[static_cast<std::size_t>(y * 12 + x)]; };
    EXPECT_EQ(at(0, 0).EntityType, std::optional<std::string>("Rail"));
    EXPECT_EQ(at(0, 0).ResourceTypeId, std::nullopt);
    EXPECT_EQ(at(1, 0).EntityType, std::optional<std::string>("Resource"));
    EXPECT_EQ(at(1, 0).ResourceTypeId, std::optional<std::string>("ore_0"));
    EXPECT_EQ(at(2, 5).EntityType, std::nullopt);
    // The neighbour (2, 4) is an ordinary rail, which shows that only the waiting one is recorded
    // as empty.
    EXPECT_EQ(at(2, 4).EntityType, std::optional<std::string>("Rail"));
    EXPECT_EQ(at(3, 6).EntityType, std::optional<std::string>("SellHouse"));
    EXPECT_EQ(at(8, 6).EntityType, std::optional<std::string>("UpgradeHouse"));
    // An empty cell still has a record with its coordinates, which is what makes lookup by index
    // possible.
    EXPECT_EQ(at(5, 5).EntityType, std::nullopt);
    EXPECT_EQ(at(5, 5).XCoordinate, 5);
    EXPECT_EQ(at(5, 5).YCoordinate, 5);
}

// The save keeps the snapshot of the last change and rewrites only the cells that changed since; whatever happened
// to a cell in between, the stored record is the one a full rebuild gives.
TEST(GridManager, EveryStoredSnapshotIsTheWholeGridAsItStands)
{
    GridTestScene scene(2, false);
    scene.LoadRingLevel(12, 2, 3);
    GridManager& grid = scene.Grid();
    Velmora::SaveDataManager* save = Velmora::SaveDataManager::Instance();
    ASSERT_NE(save, nullptr);
    // The stored record is compared with one built afresh from the grid. A fatal failure leaves
    // only this lambda, and the step name tells which change went wrong.
    const auto expectStoredIsCurrent = [&](const char* step) {
        const std::shared_ptr<LevelGridData> stored = save->CurrentLevelData();
        ASSERT_NE(stored, nullptr) << step;
        EXPECT_EQ(*stored, grid.GetCurrentLevelGridData()) << step;
    };

    ASSERT_NE(grid.CreateRailEntityAddTo(scene.Cell(5, 5), true), nullptr);
    expectStoredIsCurrent("a rail on an empty cell");

    // A block taken away, then a rail somewhere else.
    scene.Cell(0, 0)->RemoveEntity(true);
    // The rail goes to another cell than the one just emptied, so the stored record must also pick
    // up a change made away from the new rail.
    ASSERT_NE(grid.CreateRailEntityAddTo(scene.Cell(6, 5), true), nullptr);
    expectStoredIsCurrent("a removed block");

    // A rail of the track starts waiting to give way; a rail leaves the list but stays on its cell.
    Velmora::RailEntity* waiting = nullptr;
    // The lookup hands the rail back through its argument, so it must succeed before the pointer
    // is used.
    ASSERT_TRUE(scene.Cell(2, 4)->TryGetRailEntity(waiting));
    waiting->SetReadyForBeingInner();
    Velmora::RailEntity* listed = nullptr;
    ASSERT_TRUE(scene.Cell(6, 5)->TryGetRailEntity(listed));
    grid.RemoveRail(listed);
    expectStoredIsCurrent("a waiting rail");

    // A block whose object dies without leaving its cell.
    engine::Destroy(&scene.Cell(1, 0)->Entity()->GetGameObject());
    // The block goes without a RemoveEntity call on its cell, so the record has to notice that the
    // occupant no longer exists.
    scene.World().Step(1);
    ASSERT_NE(grid.CreateRailEntityAddTo(scene.Cell(7, 5), true), nullptr);
    expectStoredIsCurrent("a block destroyed in place");
    // In row order, index 1 is cell (1, 0), the one whose block was destroyed.
    EXPECT_EQ(grid.GetCurrentLevelGridData().InitialState->at(1).EntityType, std::nullopt);
}
} // namespace
