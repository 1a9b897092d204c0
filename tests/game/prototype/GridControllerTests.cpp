/*
 * Checks how the grid controller reads a rail layout drawn as text: which nodes are corners, which
 * are walkable and where the train is put. RailGridScene turns the rows into a grid with cells and
 * a train, and Begin runs the controller's setup, so the checks on its results come after that
 * call. The last test builds its objects by hand instead, to leave out the grid or the train.
 */
#include "engine/scene/GameObject.h"
#include "engine/world/World.h"
#include "game/prototype/GridCell.h"
#include "game/prototype/GridController.h"
#include "game/prototype/Train.h"
#include "services/LocalSquareGrid.h"
#include "tests/game/prototype/RailGridScene.h"
#include "tests/game/prototype/TrainProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using testing_support::RailGridScene;

// Rows are written as seen from above, so the first one has the highest y. A # is rail and a dot
// is ground.
struct CornerCase
{
    const char* name;
    std::vector<std::string> rows;
    bool corner;
};

// The centre node (1, 1) of a 3 x 3 picture: only a bend of exactly two rails, one in x and one in y, is a corner.
TEST(GridController, OnlyBendsAreCorners)
{
    const std::vector<CornerCase> cases = {
        {"straight north-south", {".#.", ".#.", ".#."}, false},
        {"straight east-west", {"...", "###", "..."}, false},
        {"bend north-east", {".#.", ".##", "..."}, true},
        {"bend north-west", {".#.", "##.", "..."}, true},
        {"bend south-east", {"...", ".##", ".#."}, true},
        {"bend south-west", {"...", "##.", ".#."}, true},
        {"junction of three", {".#.", "###", "..."}, false},
        {"crossing", {".#.", "###", ".#."}, false},
        {"dead end", {"...", ".#.", ".#."}, false},
        {"lone rail", {"...", ".#.", "..."}, false},
        {"ground inside a bend", {".#.", "..#", "..."}, false},
        {"bend beside an emptied entry", {".#.", "x##", "..."}, true},
        {"bend beside a cell without a cell", {".#.", "?##", "..."}, true},
    };
    for (const CornerCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        RailGridScene scene(c.rows);
        scene.Begin();
        EXPECT_EQ(scene.Controller().IsCornerNode(1, 1), c.corner);
        // The cell is asked only where the centre is rail; for the ground inside a bend, the
        // controller's answer alone counts.
        if (Velmora::GridCell* cell = scene.Cell(1, 1); cell != nullptr && cell->IsRail())
        {
            EXPECT_EQ(cell->IsCorner(), c.corner);
        }
    }
}

TEST(GridController, BendsAtTheBorderAreCornersAndStraightRunsAreNot)
{
    // The corners lack neighbours on two sides, so places outside the grid must count as no rail.
    // Node (0, 0) has rail only to the east and north and is a bend; (1, 0) has rail to the west
    // and east and is straight.
    RailGridScene scene({
        "####",
        "#..#",
        "####",
    });
    scene.Begin();
    const std::vector<std::string> expected = {
        "C..C",
        "....",
        "C..C",
    };
    for (int y = 0; y < 3; ++y)
    {
        for (int x = 0; x < 4; ++x)
        {
            // Row 0 of the picture is y = 2, hence 2 - y.
            const bool corner = expected[static_cast<std::size_t>(2 - y)][static_cast<std::size_t>(x)] == 'C';
            EXPECT_EQ(scene.Controller().IsCornerNode(x, y), corner) << x << ", " << y;
            EXPECT_EQ(scene.Cell(x, y)->IsCorner(), corner) << x << ", " << y;
        }
    }
}

TEST(GridController, FirstFrameCapsTheFrameRateMarksRailWalkableAndPlacesTheTrain)
{
    // The x leaves no node at (0, 1), the question mark leaves a node that isn't rail at (0, 2),
    // and S is a rail that also marks the train's start, (1, 0).
    RailGridScene scene({
        "?#.",
        "x#.",
        ".S.",
    });
    // The package makes every node walkable until told otherwise.
    for (const services::GridNode* node : scene.Grid().Nodes())
    {
        if (node != nullptr)
        {
            // Checked before Begin, so a node that is not walkable afterwards was changed by the
            // setup.
            EXPECT_TRUE(node->Walkable());
        }
    }
    scene.Begin();
    EXPECT_EQ(scene.World()->TargetFrameRate(), 60);
    const std::vector<std::string> walkable = {
        ".#.",
        ".#.",
        ".#.",
    };
    for (int y = 0; y < 3; ++y)
    {
        for (int x = 0; x < 3; ++x)
        {
            const services::GridNode* node = scene.Grid().GetNode(x, y);
            // The emptied entry has to be skipped, both here and by the controller, since there is
            // no node to read.
            if (x == 0 && y == 1)
            {
                EXPECT_EQ(node, nullptr);
                continue;
            }
            ASSERT_NE(node, nullptr);
            EXPECT_EQ(node->Walkable(), walkable[static_cast<std::size_t>(2 - y)][static_cast<std::size_t>(x)] == '#')
                << x << ", " << y;
        }
    }
    EXPECT_EQ(scene.Train().GetTransform().Position(), scene.NodePosition(1, 0));
    EXPECT_EQ(scene.World().Log().CountAt(engine::LogLevel::Warning), 0);
}

TEST(GridController, WithoutAGridOrATrainItWarnsAndSetsUpWhatItHas)
{
    testing_support::TestWorld world;
    auto* train = world->CreateGameObject("Train")->AddComponent<Velmora::Train>();
    const engine::Vector3 trainPosition{3, 0, 3};
    train->GetTransform().SetPosition(trainPosition);
    auto* lonely = world->CreateGameObject("NoGrid")->AddComponent<Velmora::GridController>();
    // This controller has a train but no grid, the one below a grid but no train, so each warning
    // has a single source.
    lonely->_train = train;

    engine::GameObject* gridObject = world->CreateGameObject("Grid");
    auto* grid = gridObject->AddComponent<services::LocalSquareGrid>();
    grid->Generate(2, 1, 0.5f);
    gridObject->AddComponent<Velmora::GridController>();

    world.Step(1);
    EXPECT_EQ(world.Log().Count("Grid controller found no square grid on its object; nothing is set up."), 1);
    EXPECT_EQ(world.Log().Count("Grid controller has no train to set up."), 1);
    // Without a grid the question is answered with false.
    EXPECT_FALSE(lonely->IsCornerNode(0, 0));
    // The train stays put, although it was assigned, because there is no node to place it on.
    EXPECT_EQ(train->GetTransform().Position(), trainPosition);
    // Nodes without cell objects are no rail.
    EXPECT_FALSE(grid->GetNode(0, 0)->Walkable());
    EXPECT_FALSE(grid->GetNode(1, 0)->Walkable());
}
} // namespace
