/*
 * Checks how the prototype train is placed, plans its steps, takes bends and pulls its wagons, on
 * small tracks drawn as text. Each test builds a RailGridScene, changes settings if it needs to,
 * calls Begin for the frame that places the train and makes the first plan, then sets the train
 * moving and steps frames. Results are read through TrainProbe. The expected numbers rest on a
 * node spacing of 1, a speed of 4 units a second and frames of 1/60 s, which makes about 0.067
 * units a frame.
 */
#include "engine/core/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/world/World.h"
#include "game/prototype/Train.h"
#include "tests/game/prototype/RailGridScene.h"
#include "tests/game/prototype/TrainProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace
{
using engine::Vector3;
using testing_support::RailGridScene;
using Velmora::TrainProbe;

// A straight run north of `length` rails, the start node at its south end.
std::vector<std::string> Column(int length)
{
    // The start node goes last because the last row of text is y = 0: Column(3) gives "#", "#",
    // "S", with the rails at y = 1 and y = 2. The length must be at least 1, since a negative
    // count would turn into a huge unsigned one.
    std::vector<std::string> rows(static_cast<std::size_t>(length - 1), "#");
    rows.emplace_back("S");
    return rows;
}

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Train, StandsOnItsStartNodeWithWagonsBehindAndAPlanStraightAhead)
{
    RailGridScene scene(Column(3));
    scene.Begin();
    Velmora::Train& train = scene.Train();
    const Vector3 start = scene.NodePosition(0, 0);
    EXPECT_EQ(train.GetTransform().Position(), start);
    EXPECT_FALSE(TrainProbe::IsMoving(train));
    EXPECT_FALSE(TrainProbe::IsFirstMove(train));
    EXPECT_EQ(TrainProbe::CurrentNode(train), scene.Index(0, 0));
    EXPECT_EQ(TrainProbe::NextNode(train), scene.Index(0, 1));
    ASSERT_EQ(TrainProbe::PathPoints(train).size(), 1u);
    EXPECT_EQ(TrainProbe::PathPoints(train).front(), scene.NodePosition(0, 1));

    const std::vector<engine::GameObject*> wagons = TrainProbe::Wagons(train);
    ASSERT_EQ(wagons.size(), 4u);
    for (std::size_t i = 0; i < wagons.size(); ++i)
    {
        // Wagons line up along -Z before there is any path to follow, at 1.2, 2.4, 3.6 and 4.8
        // units behind the train.
        ExpectNear(wagons[i]->GetTransform().Position(), start - Vector3{0, 0, 1.2f * static_cast<float>(i + 1)});
    }

    // Without its moving flag nothing moves.
    scene.World().Step(60);
    EXPECT_EQ(train.GetTransform().Position(), start);
    ExpectNear(wagons[0]->GetTransform().Position(), start - Vector3{0, 0, 1.2f});
    // An empty history shows that positions are sampled while the train moves, not on each frame.
    EXPECT_EQ(TrainProbe::HistoryCount(train), 0u);
}

TEST(Train, AStartEntryThatIsEmptySwitchesTheTrainOff)
{
    struct Case
    {
        const char* name;
        int startNodeId;
    };
    // The picture is one column of three nodes with ids 0 to 2 from the bottom up: id 1 is the
    // 'x', and id 3 is the first one past the end.
    const std::vector<Case> cases = {{"emptied entry", 1}, {"past the node list", 3}, {"negative", -1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        RailGridScene scene({"#", "x", "S"});
        const Vector3 placed{7, 0, 7};
        scene.Train().GetTransform().SetPosition(placed);
        // Replaces the id the scene took from 'S'. It has to happen before Begin, whose frame is
        // the one that reads it.
        scene.Train()._startNodeId = c.startNodeId;
        scene.Begin();
        EXPECT_FALSE(scene.Train().Enabled());
        EXPECT_TRUE(TrainProbe::Wagons(scene.Train()).empty());
        TrainProbe::Start(scene.Train());
        scene.World().Step(30);
        // The position set by hand survives both the placing frame and a start request, so a
        // switched-off train is neither put on a node nor driven.
        EXPECT_EQ(scene.Train().GetTransform().Position(), placed);
    }
}

// The first step only goes along world +Z, whichever way the train faces and whatever else is rail.
TEST(Train, WithoutARailAlongWorldForwardThereIsNoFirstStep)
{
    // The start is at (0, 0) with rails to its east at (1, 0) and (2, 0), while the node to its
    // north is plain ground.
    RailGridScene scene({
        "...",
        "S##",
    });
    scene.Train().GetTransform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
    scene.Begin();
    EXPECT_TRUE(TrainProbe::IsFirstMove(scene.Train()));
    EXPECT_TRUE(TrainProbe::PathPoints(scene.Train()).empty());

    // Driving sets the moving flag, but with no first step to plan the train clears it again and
    // still counts its first move as not made.
    scene.Drive(1.0f);
    EXPECT_EQ(scene.Train().GetTransform().Position(), scene.NodePosition(0, 0));
    EXPECT_TRUE(TrainProbe::IsFirstMove(scene.Train()));
    EXPECT_FALSE(TrainProbe::IsMoving(scene.Train()));
}

TEST(Train, DrivesStraightAndStopsAtADeadEndRatherThanTurningBack)
{
    RailGridScene scene(Column(4));
    scene.Begin();
    // Three node spacings at 4 units a second, with a frame to plan each step.
    scene.Drive(1.0f);
    Velmora::Train& train = scene.Train();
    EXPECT_FALSE(TrainProbe::IsMoving(train));
    EXPECT_EQ(TrainProbe::CurrentNode(train), scene.Index(0, 3));
    EXPECT_EQ(TrainProbe::NextNode(train), -1);
    // The train moves in steps of about 0.067 units, so arrival is checked to within 0.1 rather
    // than exactly.
    EXPECT_LT(Vector3::Distance(train.GetTransform().Position(), scene.NodePosition(0, 3)), 0.1f);
    ExpectNear(train.GetTransform().Forward(), Vector3::Forward());

    // Set going again at the dead end, it plans, finds nothing ahead and stops where it is.
    const Vector3 stopped = train.GetTransform().Position();
    scene.Drive(0.5f);
    EXPECT_FALSE(TrainProbe::IsMoving(train));
    EXPECT_EQ(train.GetTransform().Position(), stopped);
}

TEST(Train, AtAJunctionStraightAheadWinsAndASideTieKeepsTheEarlierOffset)
{
    // nextX and nextY name the node the train must choose once it has reached the junction.
    struct Case
    {
        const char* name;
        std::vector<std::string> rows;
        int nextX;
        int nextY;
    };
    // The train arrives at (1, 2) heading north; +x is looked at before -x.
    const std::vector<Case> cases = {
        {"crossing", {".#.", "###", ".#.", ".S."}, 1, 3},
        {"junction of three", {"...", "###", ".#.", ".S."}, 2, 2},
        {"junction west and north", {".#.", "##.", ".#.", ".S."}, 1, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        RailGridScene scene(c.rows);
        scene.Begin();
        Velmora::Train& train = scene.Train();
        TrainProbe::Start(train);
        // Steps one frame at a time to catch the moment the train reaches the junction, before it
        // plans again. The limit of 120 frames ends the loop if it never gets there, and the
        // assertion after it then reports that.
        for (int frame = 0; frame < 120 && TrainProbe::CurrentNode(train) != scene.Index(1, 2); ++frame)
        {
            scene.World().Step(1);
        }
        ASSERT_EQ(TrainProbe::CurrentNode(train), scene.Index(1, 2));
        // Arriving and planning take separate frames, so the choice can be read one frame later.
        scene.World().Step(1);
        EXPECT_EQ(TrainProbe::NextNode(train), scene.Index(c.nextX, c.nextY));
        ASSERT_EQ(TrainProbe::PathPoints(train).size(), 1u);
        EXPECT_EQ(TrainProbe::PathPoints(train).front(), scene.NodePosition(c.nextX, c.nextY));
    }
}

// Through a bend the train passes P0, three points of the quadratic arc about the corner's centre and P2, half a
// node spacing from the centre on each side, then drives straight from P2 to the node after the corner.
TEST(Train, TurnsFollowABezierArcAndThenGoStraightOn)
{
    // cornerX and afterX are columns in the top row, y = 1. side is the sign of the turn along x,
    // so one table of arc points serves both directions.
    struct Case
    {
        const char* name;
        std::vector<std::string> rows;
        int cornerX;
        int afterX;
        float side;
    };
    const std::vector<Case> cases = {
        {"right", {"##", "S."}, 0, 1, 1.0f},
        {"left", {"##", ".S"}, 1, 0, -1.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        RailGridScene scene(c.rows);
        scene.Begin();
        Velmora::Train& train = scene.Train();
        const Vector3 centre = scene.NodePosition(c.cornerX, 1);
        // The curve has P0 at (0, -0.5), its control point on the centre and P2 at (0.5, 0),
        // mirrored in x for a left turn, and is taken at t = 0, 0.25, 0.5, 0.75 and 1. At t =
        // 0.25, x is 0.0625 × 0.5 = 0.03125 and z is 0.5625 × -0.5 = -0.28125.
        const std::vector<Vector3> arc = {
            centre + Vector3{0, 0, -0.5f},
            centre + Vector3{0.03125f * c.side, 0, -0.28125f},
            centre + Vector3{0.125f * c.side, 0, -0.125f},
            centre + Vector3{0.28125f * c.side, 0, -0.03125f},
            centre + Vector3{0.5f * c.side, 0, 0},
        };
        // The bend is the very first step here, so Begin has already planned the arc and it can be
        // compared before the train moves.
        const std::vector<Vector3> path = TrainProbe::PathPoints(train);
        ASSERT_EQ(path.size(), arc.size());
        for (std::size_t i = 0; i < arc.size(); ++i)
        {
            ExpectNear(path[i], arc[i]);
        }

        // Keeps the nearest approach to each arc point over the whole drive, since a frame rarely
        // ends exactly on one. Starting from the largest float lets the first frame's distance
        // replace it.
        std::vector<float> closest(arc.size(), std::numeric_limits<float>::max());
        TrainProbe::Start(train);
        while (TrainProbe::CurrentNode(train) != scene.Index(c.cornerX, 1) && scene.World()->FrameCount() < 200)
        {
            scene.World().Step(1);
            for (std::size_t i = 0; i < arc.size(); ++i)
            {
                closest[i] = std::min(closest[i], Vector3::Distance(train.GetTransform().Position(), arc[i]));
            }
        }
        ASSERT_EQ(TrainProbe::CurrentNode(train), scene.Index(c.cornerX, 1));
        for (std::size_t i = 0; i < arc.size(); ++i)
        {
            EXPECT_LT(closest[i], 0.1f) << "arc point " << i;
        }

        // The next plan starts where the arc ended: one point, the node after the corner.
        const Vector3 arcEnd = train.GetTransform().Position();
        EXPECT_LT(Vector3::Distance(arcEnd, arc.back()), 0.1f);
        // This frame only plans: the train gets its next node and path but stays where the arc
        // left it.
        scene.World().Step(1);
        EXPECT_EQ(train.GetTransform().Position(), arcEnd);
        EXPECT_EQ(TrainProbe::NextNode(train), scene.Index(c.afterX, 1));
        ASSERT_EQ(TrainProbe::PathPoints(train).size(), 1u);
        EXPECT_EQ(TrainProbe::PathPoints(train).front(), scene.NodePosition(c.afterX, 1));

        scene.World().StepSeconds(1.0f);
        EXPECT_FALSE(TrainProbe::IsMoving(train));
        EXPECT_LT(Vector3::Distance(train.GetTransform().Position(), scene.NodePosition(c.afterX, 1)), 0.1f);
        // The tolerance is wider than elsewhere because the last straight begins wherever the
        // train left the arc, which may be a little off P2, so its heading is not exactly along x.
        ExpectNear(train.GetTransform().Forward(), Vector3{c.side, 0, 0}, 0.05f);
        EXPECT_EQ(scene.World().Log().CountAt(engine::LogLevel::Warning), 0);
    }
}

TEST(Train, ACornerWithNothingAfterItIsDrivenToItsCentre)
{
    RailGridScene scene(Column(4));
    scene.Begin();
    // A straight node flagged as a bend by hand: neither side of it is rail.
    scene.Cell(0, 2)->SetAsCorner(true);
    Velmora::Train& train = scene.Train();
    TrainProbe::Start(train);
    // Begin planned the step to (0, 1), so the flag set by hand is in place before the train looks
    // at (0, 2). The loop ends on the frame that plans this step, which is also the frame that
    // logs the warning.
    while (TrainProbe::NextNode(train) != scene.Index(0, 2) && scene.World()->FrameCount() < 120)
    {
        scene.World().Step(1);
    }
    EXPECT_EQ(scene.World().Log().Count("Could not find node after corner!"), 1);
    EXPECT_EQ(scene.World().Log().CountAt(engine::LogLevel::Warning), 1);
    ASSERT_EQ(TrainProbe::PathPoints(train).size(), 1u);
    EXPECT_EQ(TrainProbe::PathPoints(train).front(), scene.NodePosition(0, 2));

    // Having reached the centre, the train goes on to plan as usual, takes the last rail at (0, 3)
    // and stops at the dead end.
    scene.World().StepSeconds(1.0f);
    EXPECT_EQ(TrainProbe::CurrentNode(train), scene.Index(0, 3));
    EXPECT_FALSE(TrainProbe::IsMoving(train));
}

// At 60 frames a second one sample is taken a frame, 4/60 units apart on a straight run, and wagon i reads the
// sample round(spacing / 0.04) × (i + 1) back, while there are that many; otherwise it keeps one spacing behind
// the wagon ahead.
TEST(Train, WagonsFollowTheSampledPathOrTheirPredecessor)
{
    struct Case
    {
        const char* name;
        float spacing;
        int positionsToStore;
        std::vector<float> gaps;
    };
    // With spacing 1.2, wagons read 30 samples apart and 30 × 4/60 = 2 units; the last needs the
    // sample 120 back, which a history of 121 still holds. With spacing 1 the step is 25 samples,
    // or 5/3 units, and the last wagon would need the sample 100 back in a history of 100. It
    // therefore stays one spacing behind the third wagon, at 5 + 1 = 6.
    const std::vector<Case> cases = {
        {"default spacing", 1.2f, 121, {2.0f, 4.0f, 6.0f, 8.0f}},
        {"spacing 1", 1.0f, 100, {5.0f / 3.0f, 10.0f / 3.0f, 5.0f, 6.0f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        RailGridScene scene(Column(40));
        scene.Train()._wagonSpacing = c.spacing;
        scene.Begin();
        Velmora::Train& train = scene.Train();
        EXPECT_EQ(TrainProbe::PositionsToStore(train), c.positionsToStore);

        // Four seconds are 240 frames, enough to fill either history to its limit, and cover at
        // most 16 units, so the train is still on the 40-node track.
        scene.Drive(4.0f);
        ASSERT_TRUE(TrainProbe::IsMoving(train));
        EXPECT_EQ(TrainProbe::HistoryCount(train), static_cast<std::size_t>(c.positionsToStore));
        const Vector3 front = train.GetTransform().Position();
        const std::vector<engine::GameObject*> wagons = TrainProbe::Wagons(train);
        ASSERT_EQ(wagons.size(), c.gaps.size());
        for (std::size_t i = 0; i < wagons.size(); ++i)
        {
            ExpectNear(wagons[i]->GetTransform().Position(), front - Vector3{0, 0, c.gaps[i]}, 2e-3f);
            ExpectNear(wagons[i]->GetTransform().Forward(), Vector3::Forward(), 1e-4f);
        }
    }
}

// The history length is spacing × wagons / 0.04, rounded up: 1 × 4 / 0.04 gives 100 and 0.5 × 2 /
// 0.04 gives 25, while no wagons need no history. Working in double precision could change the
// 121.
TEST(Train, SampleCountsAreWorkedOutInSinglePrecision)
{
    struct Case
    {
        float spacing;
        int wagons;
        int positionsToStore;
    };
    // 1.2 × 4 / 0.04 comes out just above 120 in single precision.
    const std::vector<Case> cases = {{1.2f, 4, 121}, {1.0f, 4, 100}, {0.5f, 2, 25}, {1.2f, 0, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.spacing) + " x " + std::to_string(c.wagons));
        RailGridScene scene(Column(2));
        // Both settings are changed before Begin, because its frame works out the history length
        // and creates the wagons.
        scene.Train()._wagonSpacing = c.spacing;
        scene.Train()._numberOfWagons = c.wagons;
        scene.Begin();
        EXPECT_EQ(TrainProbe::PositionsToStore(scene.Train()), c.positionsToStore);
        EXPECT_EQ(TrainProbe::Wagons(scene.Train()).size(), static_cast<std::size_t>(c.wagons));
    }
}
} // namespace
