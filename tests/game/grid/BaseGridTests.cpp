#include "engine/scene/GameObject.h"
#include "game/grid/BaseGrid.h"
#include "game/grid/GridManager.h"
#include "game/grid/RailEntity.h"
#include "game/grid/ResourceEntity.h"
#include "game/grid/SellHouse.h"
#include "tests/game/grid/GridTestScene.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
using testing_support::GridTestScene;
using testing_support::MakeRingLevel;
using Velmora::BaseGrid;
using Velmora::Coordinates;
using Velmora::RailEntity;

// A 12 x 12 level with its ring at 2: sell house at (3, 6), wagon shop at (8, 6). Built, train not placed.
struct BuiltLevel
{
    GridTestScene scene{2, false};

    BuiltLevel() { scene.LoadRingLevel(12, 2, 3); }
    BaseGrid& Cell(int x, int y) { return *scene.Cell(x, y); }
    testing_support::LogCapture& Log() { return scene.World().Log(); }
};

// Puts n pieces on a rail's holder.
void AddPieces(engine::World& world, RailEntity& rail, int n)
{
    for (int i = 0; i < n; ++i)
    {
        world.CreateGameObject("Piece")->GetTransform().SetParent(rail.DroppedResourcesParent(), false);
    }
}

TEST(BaseGrid, AttachAndDetachRefuseWhatTheCellCannotDo)
{
    BuiltLevel level;
    BaseGrid& rail = level.Cell(2, 5);
    BaseGrid& empty = level.Cell(5, 5);
    Velmora::BaseEntity* occupant = rail.Entity();
    occupant->GetGameObject().SetName("Rail_2_5");

    // A second occupant is refused with the present one's name glued to the message.
    auto* extra = level.scene.World()->CreateGameObject("Extra")->AddComponent<Velmora::SellHouse>();
    rail.AddEntity(extra, false);
    EXPECT_EQ(level.Log().Count("Grid already has an entity!Rail_2_5"), 1);
    EXPECT_EQ(rail.Entity(), occupant);

    empty.RemoveEntity(true);
    EXPECT_EQ(level.Log().Count("No entity to remove!(5, 5)"), 1);

    // Moving an occupant: the first cell is left empty, the second owns it and holds it 0.55 above itself.
    rail.RemoveEntity(false);
    empty.AddEntity(occupant, false);
    EXPECT_TRUE(rail.IsEmpty());
    EXPECT_EQ(occupant->GetOwnerGrid(), &empty);
    EXPECT_EQ(occupant->GetTransform().Parent(), &empty.GetTransform());
    EXPECT_FLOAT_EQ(occupant->GetTransform().Position().x, 5.0f);
    EXPECT_FLOAT_EQ(occupant->GetTransform().Position().y, 0.55f);
}

TEST(BaseGrid, NeighbourQueriesGoInNeighbourOrder)
{
    BuiltLevel level;
    // (1, 5) is a block in ring 1 between the rails (2, 4), (2, 5), (2, 6) to its east.
    BaseGrid& block = level.Cell(1, 5);
    EXPECT_EQ(block.GetRailOn4Neighbors()->GetOwnerGrid(), &level.Cell(2, 5));
    EXPECT_EQ(block.GetRailOn8Neighbors()->GetOwnerGrid(), &level.Cell(2, 4));
    EXPECT_EQ(block.GetRailsOn8Neighbors().size(), 3u);
    EXPECT_TRUE(level.Cell(2, 5).IsHaveAnyResourceOn4Neighbors());
    EXPECT_FALSE(level.Cell(4, 4).IsHaveAnyResourceOnAllNeighbors());
    EXPECT_EQ(level.Cell(2, 6).GetHouseOn4Neighbors(), level.Cell(3, 6).Entity());

    // Fewest pieces wins; a tie keeps the earlier of the eight neighbours; no rail gives none.
    RailEntity* north = nullptr;
    RailEntity* south = nullptr;
    ASSERT_TRUE(level.Cell(2, 4).TryGetRailEntity(north));
    ASSERT_TRUE(level.Cell(2, 6).TryGetRailEntity(south));
    AddPieces(level.scene.World().World(), *north, 3);
    AddPieces(level.scene.World().World(), *south, 3);
    EXPECT_EQ(level.Cell(2, 5).GetRailWithLowestResource(), north);
    AddPieces(level.scene.World().World(), *north, 1);
    EXPECT_EQ(level.Cell(2, 5).GetRailWithLowestResource(), south);
    // From the block beside them, the empty rail between them has the fewest.
    EXPECT_EQ(block.GetRailWithLowestResource()->GetOwnerGrid(), &level.Cell(2, 5));
    EXPECT_EQ(level.Cell(5, 5).GetRailWithLowestResource(), nullptr);
}

TEST(BaseGrid, TurningInnerPopsTheGroundAndLetsANeighbouringHouseMoveIn)
{
    BuiltLevel level;
    BaseGrid& cell = level.Cell(2, 6);
    BaseGrid& house = level.Cell(3, 6);
    Velmora::BaseEntity* sellHouse = house.Entity();
    ASSERT_NE(sellHouse, nullptr);

    // Without animation: shown at full size at once, no house moves.
    BaseGrid& quiet = level.Cell(0, 0);
    ASSERT_FALSE(quiet.Model()->GetGameObject().ActiveSelf());
    quiet.SetAsInnerGrid(false);
    EXPECT_TRUE(quiet.Model()->GetGameObject().ActiveSelf());
    EXPECT_EQ(quiet.Model()->LocalScale(), engine::Vector3::One());

    // With animation, after the rail gave way: a pop from nothing over 0.3 s, then 0.5 s of real time.
    cell.RemoveEntity(true);
    cell.SetAsInnerGrid(true);
    EXPECT_EQ(cell.Model()->LocalScale(), engine::Vector3::Zero());
    level.scene.World().Step(1, 0.15f);
    EXPECT_GT(cell.Model()->LocalScale().x, 0.0f);
    level.scene.World().Step(1, 0.15f);
    EXPECT_EQ(cell.Model()->LocalScale(), engine::Vector3::One());
    EXPECT_EQ(house.Entity(), sellHouse);
    level.scene.World().Step(4, 0.1f);
    EXPECT_EQ(house.Entity(), sellHouse);
    level.scene.World().Step(2, 0.1f);
    EXPECT_TRUE(house.IsEmpty());
    EXPECT_EQ(cell.Entity(), sellHouse);
    EXPECT_EQ(sellHouse->GetOwnerGrid(), &cell);
}

TEST(BaseGrid, BonusCellsKeepClearOfTheHousesAndTheTrack)
{
    BuiltLevel level;
    Velmora::GridManager& grid = level.scene.Grid();
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < 400; ++i)
    {
        const BaseGrid* cell = grid.GetRandomEmptyCellForBonus();
        ASSERT_NE(cell, nullptr);
        seen.insert({cell->coordinates.x, cell->coordinates.y});
    }
    for (const auto& [x, y] : seen)
    {
        const int ring = Velmora::GridManager::RingOf(x, y, 12, 12);
        EXPECT_TRUE(ring == 3 || ring == 4) << x << "," << y;
        for (const Coordinates house : {Coordinates{3, 6}, Coordinates{8, 6}})
        {
            EXPECT_FALSE(std::abs(x - house.x) <= 2 && std::abs(y - house.y) <= 1) << x << "," << y;
        }
    }
    // Far from both houses on the two inner rings, cells do come up.
    EXPECT_TRUE(seen.contains({5, 3}));
    EXPECT_TRUE(seen.contains({4, 8}));
}
} // namespace
