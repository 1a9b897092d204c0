/*
 * Loads the prototype scene and follows its train frame by frame. The train must first rest on its
 * start node, then, once started through the probe, stay on rails and cover the whole loop without
 * logging warnings or errors.
 */
#include "content/PrototypeScene.h"
#include "content/Scenes.h"
#include "engine/world/World.h"
#include "game/prototype/Train.h"
#include "services/SquareGrid.h"
#include "tests/game/prototype/TrainProbe.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
using content::PrototypeScene;
using Velmora::TrainProbe;

TEST(PrototypeScene, TheTrainWaitsOnItsStartNodeAndOnceSetMovingGoesRoundTheLoop)
{
    testing_support::TestWorld world;
    content::RegisterScenes(world.World());
    world.LoadAndStep(PrototypeScene::BuildIndex);
    EXPECT_EQ(world->TargetFrameRate(), 60);

    Velmora::Train* train = world->FindFirstObjectByType<Velmora::Train>();
    const services::SquareGrid* grid = world->FindFirstObjectByType<services::SquareGrid>();
    ASSERT_NE(train, nullptr);
    ASSERT_NE(grid, nullptr);
    const engine::Vector3 start = grid->NodePosition(*grid->GetNode(PrototypeScene::StartX, PrototypeScene::StartY));
    EXPECT_EQ(train->GetTransform().Position(), start);
    EXPECT_EQ(TrainProbe::Wagons(*train).size(), 4u);

    // Two idle seconds show that the train does not set off by itself.
    world.StepSeconds(2.0f);
    EXPECT_FALSE(TrainProbe::IsMoving(*train));
    EXPECT_EQ(train->GetTransform().Position(), start);

    // The loop has 24 rails, about 23 units round with its corners cut: two laps take some 12 s.
    TrainProbe::Start(*train);
    std::set<int> visited;
    // At 60 frames a second this is 720 frames, or 12 s.
    for (int frame = 0; frame < 60 * 12; ++frame)
    {
        world.Step(1);
        const int current = TrainProbe::CurrentNode(*train);
        const services::GridCoordinates at = grid->CoordinatesOf(current);
        ASSERT_TRUE(PrototypeScene::IsRail(at.x, at.y)) << at.x << ", " << at.y;
        visited.insert(current);
    }
    EXPECT_TRUE(TrainProbe::IsMoving(*train));
    // The set drops repeats from the second lap, and each node in it passed the rail check, so 24
    // entries mean that all 24 rails were reached.
    EXPECT_EQ(visited.size(), 24u);
    EXPECT_EQ(world.Log().CountAt(engine::LogLevel::Warning), 0);
    EXPECT_EQ(world.Log().CountAt(engine::LogLevel::Error), 0);
}
} // namespace
