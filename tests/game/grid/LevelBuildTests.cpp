#include "engine/scene/GameObject.h"
#include "game/grid/GridManager.h"
#include "game/grid/RailEntity.h"
#include "game/grid/ResourceEntity.h"
#include "game/grid/SellHouse.h"
#include "game/save_system/SaveDataManager.h"
#include "tests/game/grid/GridTestScene.h"

#include <gtest/gtest.h>

namespace
{
using testing_support::GridTestScene;
using testing_support::MakeRingLevel;
using Velmora::BaseGrid;
using Velmora::Coordinates;
using Velmora::GridManager;
using Velmora::LevelGridData;
using Velmora::SaveDataManager;

TEST(LevelBuild, ThreeStepsInThreeFramesPlaceTheTrainAndAnnounceTheLevel)
{
    GridTestScene scene(2);
    scene.WriteLevel(MakeRingLevel(1, 12, 2));
    int announced = 0;
    Coordinates trainCellWhenAnnounced{-1, -1};
    engine::Subscription subscription;
    scene.Load(1);
    // Frame 1: cells and occupants exist; the resource count is not stored yet.
    subscription = scene.Grid().OnLevelLoaded.Join([&] {
        ++announced;
        trainCellWhenAnnounced = scene.Movement()->CurrentGrid()->coordinates;
    });
    EXPECT_TRUE(scene.Cell(2, 5)->IsHaveRail());
    EXPECT_NE(SaveDataManager::Instance()->CurrentSceneResource(), 80);
    EXPECT_EQ(scene.Movement()->CurrentGrid(), nullptr);

    scene.World().Step(1);
    // 4k(N - k) blocks on a square grid with its ring at k.
    EXPECT_EQ(SaveDataManager::Instance()->CurrentSceneResource(), 80);
    EXPECT_EQ(announced, 0);
    EXPECT_TRUE(scene.Cell(2, 2)->isCornerGrid);

    scene.World().Step(1);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(trainCellWhenAnnounced, (Coordinates{2, 4}));
    EXPECT_EQ(scene.Movement()->TargetGrid()->coordinates, (Coordinates{2, 3}));
    scene.World().Step(5);
    EXPECT_EQ(announced, 1);
}

TEST(LevelBuild, OccupantsAndInnerGroundFollowTheRecords)
{
    GridTestScene scene(1, false);
    LevelGridData level = MakeRingLevel(1, 6, 1);
    auto& cells = *level.InitialState;
    // (2, 2) an odd house kind, (3, 2) an unknown kind, (0, 0) an unknown block id, one record off the grid.
    for (auto& cell : cells)
    {
        if (cell.XCoordinate == 2 && cell.YCoordinate == 2)
        {
            cell.EntityType = "GuestHouse";
        }
        if (cell.XCoordinate == 3 && cell.YCoordinate == 2)
        {
            cell.EntityType = "Fountain";
        }
        if (cell.XCoordinate == 0 && cell.YCoordinate == 0)
        {
            cell.ResourceTypeId = "ore_7";
        }
    }
    cells.push_back({9, 1, std::string("Rail"), std::nullopt});
    scene.WriteLevel(level);
    scene.Load(1);
    scene.World().Step(1);

    EXPECT_TRUE(scene.Cell(2, 2)->IsInnerGrid());
    EXPECT_TRUE(scene.Cell(2, 2)->IsEmpty());
    EXPECT_FALSE(scene.Cell(3, 2)->IsInnerGrid());
    EXPECT_TRUE(scene.Cell(3, 2)->IsEmpty());
    EXPECT_TRUE(scene.Cell(0, 0)->IsEmpty());
    EXPECT_TRUE(scene.Cell(2, 3)->HasEntityOfType<Velmora::SellHouse>());
    EXPECT_TRUE(scene.Cell(2, 3)->IsInnerGrid());
    EXPECT_TRUE(scene.Cell(3, 3)->IsInnerGrid());
    // 20 blocks on ring 0 minus the one whose id matches no template.
    EXPECT_EQ(SaveDataManager::Instance()->CurrentSceneResource(), 19);
    EXPECT_EQ(scene.World().Log().Count("Cell record (9, 1) lies outside the grid and is skipped."), 1);
    // Every occupant stands 0.55 above its cell and is a child of it.
    const BaseGrid* rail = scene.Cell(1, 1);
    EXPECT_EQ(rail->Entity()->GetTransform().Parent(), &rail->GetTransform());
    EXPECT_FLOAT_EQ(rail->Entity()->GetTransform().Position().y, 0.55f);
}

TEST(LevelBuild, WithoutLevelDataTheBuildStopsAfterItsFirstStep)
{
    GridTestScene scene(1);
    scene.Load(3);
    int announced = 0;
    const engine::Subscription subscription = scene.Grid().OnLevelLoaded.Join([&] { ++announced; });
    scene.World().Step(4);
    EXPECT_EQ(scene.World().Log().Count("Level data not found!"), 1);
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(scene.Movement()->CurrentGrid(), nullptr);
}

TEST(LevelBuild, ASnapshotIsUsedOnlyForItsOwnLevel)
{
    GridTestScene scene(2);
    scene.LoadRingLevel(12, 2, 3);
    SaveDataManager* save = SaveDataManager::Instance();
    // An untouched level's stored snapshot repairs to the level file itself.
    LevelGridData stored = *save->CurrentLevelData();
    scene.Grid().FixLevelData(stored);
    EXPECT_EQ(stored, *save->CurrentLevelData());

    struct Case
    {
        int snapshotLevel;
        int railRing;
        int blocks;
        Coordinates rail;
    };
    // A snapshot of this level whose ring 1 became rail: 4 * 1 * 11 blocks are left. One of another level is
    // ignored and the level file is read.
    const Case cases[] = {{1, 1, 44, {1, 5}}, {2, 1, 80, {2, 5}}};
    for (const Case& c : cases)
    {
        SaveDataManager::Instance()->SaveLevelState(
            std::make_shared<LevelGridData>(MakeRingLevel(c.snapshotLevel, 12, c.railRing)));
        scene.World()->LoadScene(1);
        scene.World().Step(2);
        EXPECT_EQ(SaveDataManager::Instance()->CurrentSceneResource(), c.blocks) << c.snapshotLevel;
        EXPECT_TRUE(scene.Cell(c.rail.x, c.rail.y)->IsHaveRail()) << c.snapshotLevel;
    }
}
} // namespace

namespace
{
// A crafted 5 x 5 snapshot of a 12 x 12 level once built no rail and was stored again every run.
TEST(LevelBuild, ASnapshotOfAnotherSizeThanItsLevelFileIsDropped)
{
    GridTestScene scene(2);
    scene.LoadRingLevel(12, 2, 3);
    SaveDataManager::Instance()->SaveLevelState(std::make_shared<LevelGridData>(MakeRingLevel(1, 5, 1)));
    scene.World().Log().Clear();
    scene.World()->LoadScene(1);
    scene.World().Step(2);
    EXPECT_EQ(scene.World().Log().Count("The saved snapshot of level 1 has 5 x 5 cells where the level file has "
                                        "12 x 12: it is dropped and the level file used."),
              1);
    EXPECT_EQ(scene.Grid().gridWidth, 12);
    EXPECT_EQ(SaveDataManager::Instance()->CurrentSceneResource(), 80);
    EXPECT_TRUE(scene.Cell(2, 5)->IsHaveRail());
    EXPECT_EQ(SaveDataManager::Instance()->CurrentLevelData()->Width, 12);
}
} // namespace
