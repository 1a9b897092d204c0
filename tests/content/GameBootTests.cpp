/*
 * Boots the real launch and level scenes in a test world and checks what a player would meet. One
 * test lets the loading sequence run on scripted time, holds a finger down and follows the train
 * cell by cell round its ring, then lets go. The other loads each level directly and compares the
 * train's start cell and the number of block cells with fixed figures. Both end by requiring a log
 * without errors.
 */
#include "content/LaunchScene.h"
#include "content/LevelScene.h"
#include "content/Scenes.h"
#include "game/grid/BaseGrid.h"
#include "game/grid/GridManager.h"
#include "game/save_system/SaveDataManager.h"
#include "game/train/TrainController.h"
#include "game/train/TrainGridMovement.h"
#include "game/train/WagonManager.h"
#include "tests/support/ScriptedInput.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using testing_support::ScriptedInput;
using testing_support::TestWorld;
using Velmora::Coordinates;

TEST(GameBoot, ANewGameBootsIntoLevelTwoAndTheTrainDrivesALap)
{
    TestWorld world;
    ScriptedInput input(world);
    content::RegisterScenes(world.World());
    world.LoadAndStep(content::LaunchScene::BuildIndex);
    // 4 s of loading bar, a frame, 1 s of fade-out, the load, 0.1 s, 1 s of fade-in.
    world.StepSeconds(4.0f + 1.0f);
    // Five seconds cover the bar and the fade but not the extra frame between them, so the launch
    // scene is still active; the next 0.2 s crosses the load.
    EXPECT_EQ(world->ActiveSceneBuildIndex(), 0);
    world.StepSeconds(0.2f);
    ASSERT_EQ(world->ActiveSceneBuildIndex(), 2);
    // Long enough for the 0.1 s wait and the 1 s fade-in to end before the train is examined.
    world.StepSeconds(1.2f);

    Velmora::TrainController* train = world->FindFirstObjectByType<Velmora::TrainController>();
    auto* movement = world->FindFirstObjectByType<Velmora::TrainGridMovement>();
    ASSERT_NE(train, nullptr);
    ASSERT_NE(movement, nullptr);
    EXPECT_EQ(movement->CurrentGrid()->coordinates, (Coordinates{12, 14}));
    EXPECT_EQ(movement->TargetGrid()->coordinates, (Coordinates{12, 13}));
    EXPECT_TRUE(Velmora::TrainController::IsInitialized());
    // The resource and gold wagons and the new game's level-1 unit wagon.
    ASSERT_EQ(world->FindFirstObjectByType<Velmora::WagonManager>()->Wagons().size(), 3u);

    // Hold the mouse: the train drives the whole ring of 48 rails and comes back to its start (with the tutorial
    // done, so that the wagon shop does not stop it for the buy step).
    Velmora::SaveDataManager::Instance()->OnTutorialFinished();
    input.Press(0, {540.0f, 960.0f});
    std::vector<Coordinates> reached;
    const Velmora::BaseGrid* last = movement->CurrentGrid();
    // The frame limit makes a stuck train fail the count below instead of hanging the test.
    for (int frame = 0; frame < 60 * 40 && reached.size() < 48; ++frame)
    {
        world.Step(1);
        // Only a change of cell is recorded, so the start cell is missing at first: entry 1 is
        // (12, 13) and entry 48 is the start, (12, 14), reached again.
        if (movement->CurrentGrid() != last)
        {
            last = movement->CurrentGrid();
            reached.push_back(last->coordinates);
        }
    }
    ASSERT_EQ(reached.size(), 48u);
    EXPECT_EQ(reached.front(), (Coordinates{12, 13}));
    EXPECT_EQ(reached.back(), (Coordinates{12, 14}));
    for (const Coordinates c : reached)
    {
        // Ring 12 of a 37-cell side runs from 12 to 24, a square 13 cells wide, which has 4 * 12 =
        // 48 cells.
        EXPECT_EQ(Velmora::GridManager::RingOf(c.x, c.y, 37, 37), 12);
    }
    EXPECT_TRUE(train->IsMoving());

    // Letting go brakes the train to a stand.
    input.Release(0);
    world.StepSeconds(1.5f);
    EXPECT_FALSE(train->IsMoving());
    EXPECT_FALSE(movement->IsMoving());
    EXPECT_EQ(world.Log().CountAt(engine::LogLevel::Error), 0);
}

TEST(GameBoot, EveryLevelSceneBuildsItsLevelFile)
{
    struct Case
    {
        int level;
        Coordinates start;
        int blocks;
    };
    // Level 2 shows how the block count arises: 37 * 37 = 1369 cells, less the 13 * 13 = 169 of
    // the rail ring and the ground inside it, leaves 1200.
    const Case cases[] = {{1, {16, 18}, 1728}, {2, {12, 14}, 1200}, {3, {14, 16}, 1400}};
    for (const Case& c : cases)
    {
        TestWorld world;
        content::RegisterScenes(world.World());
        world.LoadAndStep(content::LaunchScene::BuildIndex);
        world->LoadScene(c.level);
        world.Step(3);
        auto* movement = world->FindFirstObjectByType<Velmora::TrainGridMovement>();
        ASSERT_NE(movement->CurrentGrid(), nullptr) << c.level;
        EXPECT_EQ(movement->CurrentGrid()->coordinates, c.start) << c.level;
        int blocks = 0;
        Velmora::GridManager* grid = Velmora::GridManager::Instance();
        const int side = content::LevelScene::GridSide(c.level);
        for (int x = 0; x < side; ++x)
        {
            for (int y = 0; y < side; ++y)
            {
                // A block cell has an entity, carries no rail and lies outside the inner ground.
                blocks += grid->GetGridWithDict(x, y)->Entity() != nullptr &&
                                  !grid->GetGridWithDict(x, y)->IsHaveRail() &&
                                  !grid->GetGridWithDict(x, y)->IsInnerGrid()
                              ? 1
                              : 0;
            }
        }
        EXPECT_EQ(blocks, c.blocks) << c.level;
        EXPECT_EQ(world.Log().CountAt(engine::LogLevel::Error), 0) << c.level;
    }
}
} // namespace
