/*
 * Builds grids on a game object in a test world and checks their layout, lookups, neighbours and
 * regeneration. Nodes are stored row by row at index x + width * y, and the lookups by
 * coordinates, by index and through the node list must agree on the same pointer. Clearing a node
 * empties its slot without shifting the others, while Generate replaces the whole set and its
 * state.
 */
#include "engine/core/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/world/World.h"
#include "services/LocalSquareGrid.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace
{
using engine::Vector3;
using services::GridCoordinates;
using services::GridNode;
using services::LocalSquareGrid;
using testing_support::TestWorld;

// Compares each component with a tolerance, since turning a vector leaves rounding errors that
// exact equality would reject.
void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

struct GridFixture
{
    TestWorld world;
    engine::Ref<LocalSquareGrid> grid;

    // The default radius puts neighbours one unit apart, so a grid three wide has its columns at x
    // = -1, 0 and 1.
    GridFixture(int width, int depth, float radius = 0.5f)
    {
        grid = world->CreateGameObject("Grid")->AddComponent<LocalSquareGrid>();
        grid->Generate(width, depth, radius);
    }
};

TEST(LocalSquareGrid, NodesLieOnACentredLatticeInIndexOrder)
{
    GridFixture f(3, 2, 0.75f);
    LocalSquareGrid& grid = *f.grid;
    EXPECT_EQ(grid.Width(), 3);
    EXPECT_EQ(grid.Depth(), 2);
    EXPECT_FLOAT_EQ(grid.NodeRadius(), 0.75f);
    ASSERT_EQ(grid.Nodes().size(), 6u);

    struct Case
    {
        int x;
        int y;
        Vector3 local;
    };
    // (2x + 1 - W) r across, (2y + 1 - H) r forward: neighbours 2r apart, the lattice centred on the object.
    const std::vector<Case> cases = {
        {0, 0, {-1.5f, 0, -0.75f}}, {1, 0, {0, 0, -0.75f}}, {2, 0, {1.5f, 0, -0.75f}},
        {0, 1, {-1.5f, 0, 0.75f}},  {1, 1, {0, 0, 0.75f}},  {2, 1, {1.5f, 0, 0.75f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        // The width, 3, is the row stride: (2, 1) becomes 2 + 3 * 1 = 5, the last of the six
        // nodes.
        const int index = c.x + 3 * c.y;
        GridNode* node = grid.GetNode(c.x, c.y);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node, grid.GetNodeByIndex(index));
        EXPECT_EQ(node, grid.Nodes()[static_cast<std::size_t>(index)]);
        EXPECT_EQ(node->Index(), index);
        EXPECT_EQ(grid.CoordinatesOf(index), (GridCoordinates{c.x, c.y}));
        EXPECT_TRUE(node->Walkable());
        EXPECT_EQ(node->CellObject(), nullptr);
        ExpectNear(node->LocalPosition(), c.local);
        // The grid object has not been moved, so world and local positions coincide here.
        ExpectNear(grid.NodePosition(*node), c.local);
    }
}

TEST(LocalSquareGrid, WorldPositionsFollowTheGridObjectsTransform)
{
    GridFixture f(3, 2);
    engine::Transform& transform = f.grid->GetTransform();
    // Worked through for node (0, 0): doubling gives (-2, 0, -1), the quarter turn sends (x, z) to
    // (z, -x) and gives (-1, 0, 2), and the move by (10, 1, -4) ends at (9, 1, -2).
    transform.SetPositionAndRotation({10, 1, -4}, engine::Quaternion::Euler(0, 90, 0));
    transform.SetLocalScale({2, 2, 2});
    // Node (0, 0) lies at (-1, 0, -0.5) locally: scaled, turned a quarter about y, then moved.
    ExpectNear(f.grid->NodePosition(*f.grid->GetNode(0, 0)), {9, 1, -2});
    ExpectNear(f.grid->NodePosition(*f.grid->GetNode(2, 1)), transform.TransformPoint({1, 0, 0.5f}));
}

TEST(LocalSquareGrid, LookupsOutsideTheGridAndEmptiedEntriesReadEmpty)
{
    GridFixture f(3, 3);
    LocalSquareGrid& grid = *f.grid;
    EXPECT_EQ(grid.GetNode(-1, 0), nullptr);
    // Each coordinate needs its own range check: 3 + 3 * 0 is index 3, which is a valid slot but
    // belongs to node (0, 1).
    EXPECT_EQ(grid.GetNode(3, 0), nullptr);
    EXPECT_EQ(grid.GetNode(0, -1), nullptr);
    EXPECT_EQ(grid.GetNode(0, 3), nullptr);
    EXPECT_EQ(grid.GetNodeByIndex(-1), nullptr);
    EXPECT_EQ(grid.GetNodeByIndex(9), nullptr);
    EXPECT_EQ(grid.CoordinatesOf(-1), (GridCoordinates{-1, -1}));

    // Index 4 is node (1, 1). The index 99 after it lies past the nine slots and must change
    // nothing.
    grid.ClearNode(4);
    grid.ClearNode(99);
    EXPECT_EQ(grid.GetNode(1, 1), nullptr);
    EXPECT_EQ(grid.GetNodeByIndex(4), nullptr);
    EXPECT_EQ(grid.Nodes()[4], nullptr);
    EXPECT_EQ(grid.Nodes().size(), 9u);
    EXPECT_NE(grid.GetNode(0, 1), nullptr);
}

TEST(LocalSquareGrid, NeighboursAreTheWalkableEdgeNodesInFixedOrder)
{
    GridFixture f(3, 3);
    LocalSquareGrid& grid = *f.grid;
    const GridNode& centre = *grid.GetNode(1, 1);
    // Comparing whole vectors makes the order part of the contract: +x, +y, -x, -y.
    EXPECT_EQ(grid.GetNeighbours(centre),
              (std::vector<GridNode*>{grid.GetNode(2, 1), grid.GetNode(1, 2), grid.GetNode(0, 1), grid.GetNode(1, 0)}));

    // A neighbour drops out either because it is blocked or because its slot is empty; the rest
    // keep their relative order.
    grid.GetNode(2, 1)->SetWalkable(false);
    grid.ClearNode(grid.GetNode(1, 0)->Index());
    EXPECT_EQ(grid.GetNeighbours(centre), (std::vector<GridNode*>{grid.GetNode(1, 2), grid.GetNode(0, 1)}));
    // The border leaves out what lies beyond it.
    EXPECT_EQ(grid.GetNeighbours(*grid.GetNode(0, 2)),
              (std::vector<GridNode*>{grid.GetNode(1, 2), grid.GetNode(0, 1)}));
}

TEST(LocalSquareGrid, CellObjectsReadEmptyOnceDestroyedAndAFreshGridForgetsThem)
{
    GridFixture f(2, 2);
    engine::GameObject* cell = f.world->CreateGameObject("Cell");
    f.grid->GetNode(1, 0)->SetCellObject(cell);
    EXPECT_EQ(f.grid->GetNode(1, 0)->CellObject(), cell);
    engine::Destroy(cell);
    // The step lets the destruction take effect. Nobody resets the node's reference, so the node
    // itself has to report a destroyed object as null.
    f.world.Step(1);
    EXPECT_EQ(f.grid->GetNode(1, 0)->CellObject(), nullptr);

    f.grid->GetNode(0, 0)->SetCellObject(f.world->CreateGameObject("Other"));
    f.grid->GetNode(0, 0)->SetWalkable(false);
    // The new grid has four nodes just like the old 2 x 2 one, so an equal node count must not let
    // old state survive.
    f.grid->Generate(4, 1, 1.0f);
    EXPECT_EQ(f.grid->Nodes().size(), 4u);
    EXPECT_EQ(f.grid->GetNode(0, 0)->CellObject(), nullptr);
    EXPECT_TRUE(f.grid->GetNode(0, 0)->Walkable());
    // With the new width of 4, index 3 is (3, 0); under the old width of 2 it was (1, 1).
    EXPECT_EQ(f.grid->CoordinatesOf(3), (GridCoordinates{3, 0}));
}

TEST(LocalSquareGrid, AGridThatCannotBeBuiltWarnsAndStaysEmpty)
{
    struct Case
    {
        int width;
        int depth;
        float radius;
    };
    // NaN compares false with everything, so a check written as radius <= 0 would let it through.
    const std::vector<Case> cases = {
        {0, 3, 0.5f}, {3, -1, 0.5f}, {3, 3, 0.0f}, {3, 3, std::numeric_limits<float>::quiet_NaN()}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.depth << " r " << c.radius);
        // Starting from a valid grid shows that a failed Generate drops the previous nodes and
        // sizes instead of keeping them.
        GridFixture f(2, 2);
        f.grid->Generate(c.width, c.depth, c.radius);
        EXPECT_EQ(f.world.Log().Count("Square grid not generated: size and node radius must be positive."), 1);
        EXPECT_TRUE(f.grid->Nodes().empty());
        EXPECT_EQ(f.grid->Width(), 0);
        EXPECT_EQ(f.grid->Depth(), 0);
        EXPECT_EQ(f.grid->GetNode(0, 0), nullptr);
        EXPECT_EQ(f.grid->CoordinatesOf(0), (GridCoordinates{-1, -1}));
    }
}
} // namespace
