/*
 * Drives a locomotive over small rail levels, frame by frame, and checks which cell it heads for,
 * how its speed ramps and when it gives up. Levels are either a ready ring or a list of rails
 * built with Line, which is written, loaded and stepped before the movement is used. StartMovement
 * picks a target cell, stepping the world carries the train there, and Drive notices arrivals by
 * watching CurrentGrid change. Path analysis and candidate scoring are static, so they are also
 * checked directly, without a moving train.
 */
#include "engine/core/Vector3.h"
#include "engine/scene/GameObject.h"
#include "game/grid/BaseGrid.h"
#include "game/train/TrainGridMovement.h"
#include "tests/game/grid/GridTestScene.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using testing_support::GridTestScene;
using testing_support::MakeRailLevel;
using testing_support::MakeRingLevel;
using Velmora::BaseGrid;
using Velmora::Coordinates;
using Velmora::TrainGridMovement;

// Drives until the locomotive has reached `arrivals` more cells; returns the cells reached, in order.
std::vector<Coordinates> Drive(GridTestScene& scene, int arrivals, int frameCap = 20000)
{
    std::vector<Coordinates> reached;
    TrainGridMovement* movement = scene.Movement();
    // Starting from the present cell keeps it out of the result: only cells entered after the call
    // count. The caller must have started the train.
    const BaseGrid* last = movement->CurrentGrid();
    // If the train stands still, the frame cap ends the loop and a shorter list comes back, so a
    // comparison fails instead of hanging.
    for (int frame = 0; frame < frameCap && static_cast<int>(reached.size()) < arrivals; ++frame)
    {
        scene.World().Step(1);
        if (movement->CurrentGrid() != last)
        {
            last = movement->CurrentGrid();
            reached.push_back(last->coordinates);
        }
    }
    return reached;
}

// Both ends are included. The loop ends only on hitting `to` exactly, so the two cells must share
// a row, a column or a true diagonal. {3, 0} to {3, 6} steps by (0, 1) and gives seven cells;
// equal ends give one.
std::vector<Coordinates> Line(Coordinates from, Coordinates to)
{
    std::vector<Coordinates> cells;
    const int dx = (to.x > from.x) - (to.x < from.x);
    const int dy = (to.y > from.y) - (to.y < from.y);
    for (Coordinates c = from;; c = {c.x + dx, c.y + dy})
    {
        cells.push_back(c);
        if (c == to)
        {
            break;
        }
    }
    return cells;
}

TEST(TrainGridMovement, TheFirstStartFollowsThePlacementHeading)
{
    GridTestScene scene(2);
    scene.LoadRingLevel(12, 2, 3);
    TrainGridMovement* movement = scene.Movement();
    ASSERT_EQ(movement->CurrentGrid()->coordinates, (Coordinates{2, 4}));
    movement->StartMovement();
    // Read before any frame is stepped: the target is chosen inside StartMovement itself.
    EXPECT_EQ(movement->TargetGrid()->coordinates, (Coordinates{2, 3}));
    const std::vector<Coordinates> expected = {{2, 3}, {2, 2}, {3, 2}, {4, 2}};
    EXPECT_EQ(Drive(scene, 4), expected);
    // The corner at {2, 2} must count as a way forward, not as a dead end that forces a reversal.
    EXPECT_EQ(scene.World().Log().CountContaining("turning back"), 0);
}

TEST(TrainGridMovement, AShortLoopMakesTheTrainShuttleUntilItsHistoryClears)
{
    // Ring 1 of a 7 x 7 grid is a loop of 16 rails; the history remembers 20 cells.
    GridTestScene scene(1);
    scene.LoadRingLevel(7, 1, 3);
    scene.Movement()->StartMovement();
    const std::string turnBack = "No forward path, considering turning back.";
    // With the starting cell, 14 arrivals cover 15 of the 16 rails, so the next choice is the
    // first to meet a remembered cell.
    const std::vector<Coordinates> lap = Drive(scene, 14);
    EXPECT_EQ(scene.World().Log().Count(turnBack), 0);
    std::vector<int> turnsAfterArrival;
    for (int arrival = 0; arrival < 30; ++arrival)
    {
        Drive(scene, 1);
        // The log count is a running total: a rise of one marks a reversal at that arrival, a
        // repeated number means the train kept going.
        turnsAfterArrival.push_back(scene.World().Log().Count(turnBack));
    }
    // Just before closing the lap the way on is remembered: the train shuttles back and forth six times, then
    // the first cells of the lap have left the history and it drives on forward for 14 cells, and so on.
    const std::vector<int> expected = {1, 2, 3, 4, 5, 6, 6, 6, 6,  6,  6,  6,  6,  6,  6,
                                       6, 6, 6, 6, 6, 7, 8, 9, 10, 11, 12, 12, 12, 12, 12};
    EXPECT_EQ(turnsAfterArrival, expected);
}

TEST(TrainGridMovement, ScoresRewardAlignmentAndPunishDeadEnds)
{
    TrainGridMovement::PathAnalysis plain;
    plain.ReachableTiles = 6;
    plain.ConnectivityScore = 10;
    // A copy that differs in the flag alone, so the score difference is the dead-end penalty by
    // itself.
    TrainGridMovement::PathAnalysis deadEnd = plain;
    deadEnd.HasDeadEnd = true;
    const engine::Vector3 east = engine::Vector3::Right();
    const engine::Vector3 north = engine::Vector3::Forward();
    const float straight = TrainGridMovement::ScoreCandidate(plain, east, east);
    EXPECT_FLOAT_EQ(straight - TrainGridMovement::ScoreCandidate(deadEnd, east, east), 1000.0f);
    // Going straight on earns 15, a right-angle turn 5 and a reversal nothing, hence the gaps of
    // 10 here and 15 below.
    EXPECT_FLOAT_EQ(straight - TrainGridMovement::ScoreCandidate(plain, north, east), 10.0f);
    EXPECT_FLOAT_EQ(straight - TrainGridMovement::ScoreCandidate(plain, -east, east), 15.0f);
    // Connectivity counts as an average per reachable tile: 50 x 10 / 6 is about 83.3, plus 15 for
    // alignment gives about 98.3.
    EXPECT_FLOAT_EQ(straight, 50.0f * 10.0f / 6.0f + 15.0f);
}

TEST(TrainGridMovement, LookAheadCountsCellsEndsAndJunctions)
{
    // A plus sign: a row y = 3 from x = 0 to 6 crossing a column x = 3 from y = 0 to 6.
    std::vector<Coordinates> rails = Line({0, 3}, {6, 3});
    for (const Coordinates c : Line({3, 0}, {3, 6}))
    {
        // The row already holds the crossing {3, 3}; adding it again would list that rail twice.
        if (c.y != 3)
        {
            rails.push_back(c);
        }
    }
    GridTestScene scene(0, false);
    scene.WriteLevel(MakeRailLevel(1, 7, 7, rails));
    scene.Load(1);
    scene.World().Step(2);
    struct Case
    {
        Coordinates start;
        int reachable, connectivity, openEnds, junctions;
        bool deadEnd;
    };
    // Connectivity sums the rail neighbours of the cells searched. Cells at the depth limit count
    // as reachable and as open ends but add no connectivity: in the second case the 15 comes from
    // the seven cells up to depth 4, and the three at depth 5 add nothing. The start there has a
    // single neighbour, yet does not count as a dead end.
    const Case cases[] = {
        // From the centre every arm ends within depth 3: four dead ends, no open end.
        {{3, 3}, 13, 4 + 4 * 2 + 4 * 2 + 4 * 1, 0, 1, true},
        // From one arm's end the search stops at depth 5, one short of the far ends: three open ends.
        {{0, 3}, 10, 1 + 2 + 2 + 4 + 2 * 3, 3, 1, false},
    };
    for (const Case& c : cases)
    {
        const TrainGridMovement::PathAnalysis analysis =
            TrainGridMovement::AnalyzePath(scene.Cell(c.start.x, c.start.y), 5);
        EXPECT_EQ(analysis.ReachableTiles, c.reachable) << c.start.x;
        EXPECT_EQ(analysis.ConnectivityScore, c.connectivity) << c.start.x;
        EXPECT_EQ(analysis.OpenEnds, c.openEnds) << c.start.x;
        EXPECT_EQ(analysis.Junctions, c.junctions) << c.start.x;
        EXPECT_EQ(analysis.HasDeadEnd, c.deadEnd) << c.start.x;
    }
}

TEST(TrainGridMovement, EqualChoicesGoByNeighbourOrder)
{
    // Arms of seven rails meet at (7, 7); with no heading yet every arm scores the same.
    struct Case
    {
        bool northArm;
        Coordinates expected;
    };
    // Together the cases fix the order of preference: {7, 6} wins over the other two arms, and
    // without it {6, 7} wins over {7, 8}.
    const Case cases[] = {{true, {7, 6}}, {false, {6, 7}}};
    for (const Case& c : cases)
    {
        std::vector<Coordinates> rails = Line({0, 7}, {7, 7});
        // Without the north arm the column starts below the crossing, leaving two arms of equal
        // length so that the tie remains.
        for (const Coordinates cell : Line({7, c.northArm ? 0 : 8}, {7, 14}))
        {
            if (cell.y != 7)
            {
                rails.push_back(cell);
            }
        }
        GridTestScene scene(0);
        scene.WriteLevel(MakeRailLevel(1, 15, 15, rails));
        scene.Load(1);
        scene.World().Step(2);
        TrainGridMovement* movement = scene.Movement();
        // Places the train anew at the crossing, replacing whatever start the loaded level gave
        // it.
        movement->InitTrainMovement(scene.Cell(7, 7), nullptr);
        movement->StartMovement();
        EXPECT_EQ(movement->TargetGrid()->coordinates, c.expected) << c.northArm;
    }
}

TEST(TrainGridMovement, SpeedRampsUpAndDownAndARestartKillsTheRampDown)
{
    GridTestScene scene(2);
    scene.LoadRingLevel(12, 2, 3);
    TrainGridMovement* movement = scene.Movement();
    movement->StartMovement();
    // 30 frames are 0.5 s of a one-second ramp: 1 - (1 - 0.5)^2 = 0.75.
    scene.World().Step(30, 1.0f / 60.0f);
    const float halfway = movement->CurrentSpeed();
    // Out-quad at half time: three quarters of the top speed.
    EXPECT_NEAR(halfway, 0.75f * movement->MaxSpeed(), 0.08f);
    scene.World().Step(40, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(movement->CurrentSpeed(), movement->MaxSpeed());

    movement->StopMovement();
    scene.World().Step(30, 1.0f / 60.0f);
    EXPECT_TRUE(movement->IsMoving());
    const float slowing = movement->CurrentSpeed();
    EXPECT_LT(slowing, movement->MaxSpeed());
    // Restarted halfway through braking, so the speed must climb from its present value.
    movement->StartMovement();
    scene.World().Step(1, 1.0f / 60.0f);
    EXPECT_GT(movement->CurrentSpeed(), slowing);
    // Two seconds outlast the rest of the interrupted ramp-down. Had it survived the restart, it
    // would have halted the train by now.
    scene.World().Step(120, 1.0f / 60.0f);
    EXPECT_TRUE(movement->IsMoving());
    EXPECT_FLOAT_EQ(movement->CurrentSpeed(), movement->MaxSpeed());

    movement->StopMovement(2.0f);
    // 110 frames are about 1.83 s, just short of the two seconds asked for; the 20 after them pass
    // that mark.
    scene.World().Step(110, 1.0f / 60.0f);
    EXPECT_TRUE(movement->IsMoving());
    scene.World().Step(20, 1.0f / 60.0f);
    EXPECT_FALSE(movement->IsMoving());
    EXPECT_EQ(movement->CurrentSpeed(), 0.0f);
}

TEST(TrainGridMovement, CornersSlowTheStretchThatLeavesThem)
{
    GridTestScene scene(2);
    scene.LoadRingLevel(12, 2, 3);
    TrainGridMovement* movement = scene.Movement();
    movement->StartMovement();
    // 1.5 s lets the starting ramp finish; otherwise rising speed would distort the ratio of the
    // two distances.
    scene.World().Step(90, 1.0f / 60.0f);
    // Measure one frame's travel on a straight stretch and on the stretch out of a corner.
    const auto travel = [&] {
        const engine::Vector3 before = scene.Train()->GetTransform().Position();
        scene.World().Step(1, 1.0f / 60.0f);
        return engine::Vector3::Distance(before, scene.Train()->GetTransform().Position());
    };
    float straight = 0.0f;
    float corner = 0.0f;
    // Zero means not measured yet. If either kind of stretch is never met, the ratio cannot come
    // near 0.9 and the test fails.
    for (int frame = 0; frame < 2000 && (straight == 0.0f || corner == 0.0f); ++frame)
    {
        // Taken before the step, since the cell being left decides whether the stretch is slowed.
        const BaseGrid* from = movement->CurrentGrid();
        const float distance = travel();
        if (movement->CurrentGrid() != from)
        {
            continue; // arrivals change the heading mid-frame
        }
        (from->isCornerGrid ? corner : straight) = distance;
    }
    EXPECT_NEAR(corner / straight, 0.9f, 1e-3f);
}

TEST(TrainGridMovement, WithNoRailAroundTheStartTheTrainStopsAndSaysSo)
{
    GridTestScene scene(0);
    scene.WriteLevel(MakeRailLevel(1, 5, 5, {{2, 2}}));
    scene.Load(1);
    scene.World().Step(2);
    TrainGridMovement* movement = scene.Movement();
    movement->InitTrainMovement(scene.Cell(2, 2), nullptr);
    // The second press shows that a failed start leaves the movement able to try again, and
    // `press` doubles as the expected total of log lines.
    for (int press = 1; press <= 2; ++press)
    {
        movement->StartMovement();
        // No frame is stepped in between: the train gives up within StartMovement.
        EXPECT_FALSE(movement->IsMoving());
        EXPECT_EQ(movement->CurrentSpeed(), 0.0f);
        EXPECT_EQ(scene.World().Log().Count("No valid moves. Stopping train."), press);
    }
}
} // namespace
