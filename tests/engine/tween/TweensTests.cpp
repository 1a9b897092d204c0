/*
 * Checks what each Tweens factory writes: positions, scales, jumps, rotations and values behind a
 * getter and setter. Tests create the tween, step the world to a chosen moment and compare with a
 * value worked out by hand, then usually again after the end. Linear easing is set in most cases
 * so that elapsed time equals progress; where it is left out, the default out-quad enters the
 * expected value. Transform tests use a child under an offset parent when world and local results
 * have to be told apart.
 */
#include "engine/tween/Tweens.h"
#include "engine/world/World.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using engine::Color;
using engine::Ease;
using engine::Quaternion;
using engine::RotateMode;
using engine::Transform;
using engine::Tween;
using engine::Tweens;
using engine::Vector3;
using testing_support::TestWorld;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Angle between two rotations given as Euler angles, in degrees.
float AngleBetween(Quaternion rotation, Vector3 euler)
{
    // Compares the rotations and not their Euler triples, since different triples can mean the
    // same turn: (0, 720, 0) and (0, 0, 0) are 0 degrees apart.
    return Quaternion::Angle(rotation, Quaternion::Euler(euler));
}

class TweensTest : public ::testing::Test
{
  protected:
    // A child at local (1, 1, 1) under a parent at (10, 0, 0), so that world and local values differ.
    static Transform& MakeChild(TestWorld& in)
    {
        engine::GameObject* parent = in->CreateGameObject("Parent");
        parent->GetTransform().SetPosition({10, 0, 0});
        engine::GameObject* child = in->CreateGameObject("Child");
        child->GetTransform().SetParent(&parent->GetTransform(), false);
        // Set after parenting, so the value counts relative to the parent and the world position
        // becomes (11, 1, 1).
        child->GetTransform().SetLocalPosition({1, 1, 1});
        return child->GetTransform();
    }

    // Tests that loop over cases make a fresh world for each one instead, so no tween or object
    // carries over.
    TestWorld world;
};

TEST_F(TweensTest, TransformTweensWriteTheirPropertyHalfway)
{
    struct Case
    {
        const char* name;
        std::function<Tween(Transform&)> make;
        // Picks the space to compare in. A factory that wrote local values where world ones are
        // meant would be 10 off in x.
        std::function<Vector3(const Transform&)> read;
        Vector3 halfway;
        Vector3 end;
    };
    const auto local = [](const Transform& t) { return t.LocalPosition(); };
    const auto worldPosition = [](const Transform& t) { return t.Position(); };
    // MoveX goes from world x 11 to 15, so it is at 13 half-way, while y and z must keep their 1.
    // A single-axis tween that disturbed another axis would fail here.
    const Case cases[] = {
        {"Move",
         [](Transform& t) {
             return Tweens::Move(t, {13, 5, 1}, 1.0f);
         },
         worldPosition,
         {12, 3, 1},
         {13, 5, 1}},
        {"MoveX", [](Transform& t) { return Tweens::MoveX(t, 15, 1.0f); }, worldPosition, {13, 1, 1}, {15, 1, 1}},
        {"MoveY", [](Transform& t) { return Tweens::MoveY(t, 3, 1.0f); }, worldPosition, {11, 2, 1}, {11, 3, 1}},
        {"MoveZ", [](Transform& t) { return Tweens::MoveZ(t, -1, 1.0f); }, worldPosition, {11, 1, 0}, {11, 1, -1}},
        {"LocalMove",
         [](Transform& t) {
             return Tweens::LocalMove(t, {3, 1, 5}, 1.0f);
         },
         local,
         {2, 1, 3},
         {3, 1, 5}},
        {"LocalMoveX", [](Transform& t) { return Tweens::LocalMoveX(t, 3, 1.0f); }, local, {2, 1, 1}, {3, 1, 1}},
        {"LocalMoveY", [](Transform& t) { return Tweens::LocalMoveY(t, -1, 1.0f); }, local, {1, 0, 1}, {1, -1, 1}},
        {"LocalMoveZ", [](Transform& t) { return Tweens::LocalMoveZ(t, 2, 1.0f); }, local, {1, 1, 1.5f}, {1, 1, 2}},
        {"LocalScale",
         [](Transform& t) {
             return Tweens::LocalScale(t, {3, 2, 1}, 1.0f);
         },
         [](const Transform& t) { return t.LocalScale(); },
         {2, 1.5f, 1},
         {3, 2, 1}},
        {"LocalScaleUniform",
         [](Transform& t) { return Tweens::LocalScale(t, 0.0f, 1.0f); },
         [](const Transform& t) { return t.LocalScale(); },
         {0.5f, 0.5f, 0.5f},
         {0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TestWorld fresh;
        Transform& transform = MakeChild(fresh);
        c.make(transform).SetEase(Ease::Linear);
        fresh.Step(5, 0.1f);
        ExpectNear(c.read(transform), c.halfway);
        // Eleven frames make 1.1 s, past the 1 s length, so the end value must hold under
        // overshoot.
        fresh.Step(6, 0.1f);
        ExpectNear(c.read(transform), c.end, 1e-5f);
    }
}

TEST_F(TweensTest, AxisMovesRunSideBySide)
{
    Transform& coin = world->CreateGameObject("Coin")->GetTransform();
    // Three tweens share one position, and each must keep what the others wrote in the same frame.
    // At 0.2 s, x and z are half-way while the shorter y move is done; y then has to stay at 3.
    Tweens::MoveX(coin, 2.0f, 0.4f).SetEase(Ease::Linear);
    Tweens::MoveZ(coin, -2.0f, 0.4f).SetEase(Ease::Linear);
    Tweens::MoveY(coin, 3.0f, 0.2f);
    world.Step(2, 0.1f);
    ExpectNear(coin.Position(), {1, 3, -1});
    world.Step(2, 0.1f);
    ExpectNear(coin.Position(), {2, 3, -2});
}

TEST_F(TweensTest, JumpFollowsHopsAboveTheLine)
{
    // Two hops of height 1 from (0,0,0) to (4,0,0) in 1 s, linear: f = fractional part of 2t.
    struct Case
    {
        float time;
        Vector3 expected;
    };
    // Height is 4 * f * (1 - f) on top of the straight line. At 0.75 s, 2t = 1.5 gives f = 0.5 and
    // a height of 1, with x at 3. At 0.5 s and 1 s f is 0, so the piece touches the line.
    const Case cases[] = {
        {0.125f, {0.5f, 0.75f, 0}}, // f = 0.25: 4 × 0.25 × 0.75
        {0.25f, {1, 1, 0}},         // top of the first hop
        {0.5f, {2, 0, 0}},          // lands between hops
        {0.75f, {3, 1, 0}},         {1.0f, {4, 0, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.time);
        TestWorld fresh;
        Transform& piece = fresh->CreateGameObject("Piece")->GetTransform();
        Tweens::Jump(piece, {4, 0, 0}, 1.0f, 2, 1.0f).SetEase(Ease::Linear);
        // Rounds to the nearest frame count, 6 for 0.75 s. Eighths of a second add up without
        // error.
        fresh.Step(static_cast<int>(c.time / 0.125f + 0.5f), 0.125f);
        ExpectNear(piece.Position(), c.expected);
    }
}

TEST_F(TweensTest, JumpUsesTheEasedProgressAndLocalJumpLocalSpace)
{
    Transform& piece = MakeChild(world);
    Tweens::LocalJump(piece, {1, 0, 1}, 2.0f, 1, 1.0f); // default out-quad
    world.Step(5, 0.1f);
    // e = 0.75: y = lerp(1, 0, 0.75) + 2 × 4 × 0.75 × 0.25
    ExpectNear(piece.LocalPosition(), {1, 0.25f + 1.5f, 1});
    world.Step(6, 0.1f);
    ExpectNear(piece.LocalPosition(), {1, 0, 1}, 1e-6f);
    // The same landing point seen from the world, shifted by the parent's 10 in x.
    ExpectNear(piece.Position(), {11, 0, 1}, 1e-6f);
}

TEST_F(TweensTest, RotationModesTurnShortOrThroughTheFullAngle)
{
    struct Case
    {
        RotateMode mode;
        Vector3 target;
        Vector3 atQuarter;
        Vector3 atHalf;
    };
    // Beyond360 scales the angles as given: 720 is at 180 after a quarter and at 360, the same as
    // 0, after half. Shortest sees 720 as no turn at all and 270 as -90, so it passes -22.5 and
    // -45. The 1080 turn about x is at 270, then at 540, which equals 180.
    const Case cases[] = {
        {RotateMode::Beyond360, {0, 720, 0}, {0, 180, 0}, {0, 0, 0}},
        {RotateMode::Shortest, {0, 720, 0}, {0, 0, 0}, {0, 0, 0}},
        {RotateMode::Beyond360, {0, 270, 0}, {0, 67.5f, 0}, {0, 135, 0}},
        {RotateMode::Shortest, {0, 270, 0}, {0, -22.5f, 0}, {0, -45, 0}},
        {RotateMode::Beyond360, {1080, 0, 0}, {270, 0, 0}, {180, 0, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.target.x << "," << c.target.y << " mode " << static_cast<int>(c.mode));
        TestWorld fresh;
        Transform& coin = fresh->CreateGameObject("Coin")->GetTransform();
        Tweens::Rotate(coin, c.target, 1.0f, c.mode).SetEase(Ease::Linear);
        fresh.Step(1, 0.25f);
        EXPECT_LT(AngleBetween(coin.Rotation(), c.atQuarter), 0.05f);
        fresh.Step(1, 0.25f);
        EXPECT_LT(AngleBetween(coin.Rotation(), c.atHalf), 0.05f);
        fresh.Step(2, 0.25f);
        // Whichever way it turned, the coin ends at the same orientation as the target.
        EXPECT_LT(AngleBetween(coin.Rotation(), c.target), 0.05f);
    }
}

TEST_F(TweensTest, LocalRotateSwingsTheShortWayThroughZero)
{
    Transform& ship = MakeChild(world);
    ship.SetLocalEulerAngles({0, 0, -30});
    Tweens::LocalRotate(ship, {0, 0, 30}, 1.0f).SetEase(Ease::Linear);
    world.Step(5, 0.1f);
    // The short way from -30 to 30 spans 60 degrees and is at zero half-way. Going the long way
    // round would put the ship at 180 here.
    EXPECT_LT(Quaternion::Angle(ship.LocalRotation(), Quaternion::Identity()), 0.05f);
    world.Step(6, 0.1f);
    EXPECT_LT(AngleBetween(ship.LocalRotation(), {0, 0, 30}), 0.05f);
}

TEST_F(TweensTest, FadesRunThroughGetterAndSetter)
{
    engine::GameObject* popup = world->CreateGameObject("Popup");
    float alpha = 0.0f;
    Color colour = Color::White();
    // The getter's type decides what is interpolated: a float here, a Color below, where all
    // channels fade together. Both lambdas refer to locals, which therefore have to outlive the
    // steps.
    Tweens::To(
        popup, [&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 0.25f)
        .SetEase(Ease::Linear);
    Tweens::To(
        popup, [&] { return colour; }, [&](Color c) { colour = c; }, Color{0, 0, 0, 0}, 0.25f)
        .SetEase(Ease::Linear);
    world.Step(1, 0.125f);
    EXPECT_NEAR(alpha, 0.5f, 1e-5f);
    EXPECT_NEAR(colour.r, 0.5f, 1e-5f);
    EXPECT_NEAR(colour.a, 0.5f, 1e-5f);
    world.Step(1, 0.125f);
    // The final write is the target itself, so exact equality is expected, unlike at the midpoint.
    EXPECT_EQ(alpha, 1.0f);
    EXPECT_EQ(colour, (Color{0, 0, 0, 0}));
}

TEST_F(TweensTest, BadArgumentsGiveSafeTweens)
{
    Transform& piece = world->CreateGameObject("Piece")->GetTransform();
    // Zero hops are reported in the log, but a working tween still comes back and carries the
    // piece to its target.
    const Tween jump = Tweens::Jump(piece, {1, 0, 0}, 1.0f, 0, 0.5f);
    EXPECT_EQ(world.Log().CountContaining("at least one hop"), 1);
    // A negative length acts like zero: the end value is written at the first update and the tween
    // is over.
    const Tween negative = Tweens::LocalScale(piece, 2.0f, -1.0f);
    world.Step(1, 0.1f);
    EXPECT_FALSE(negative.IsActive());
    EXPECT_EQ(piece.LocalScale(), (Vector3{2, 2, 2}));
    // Six frames make 0.6 s, past the jump's 0.5 s.
    world.Step(5, 0.1f);
    ExpectNear(piece.Position(), {1, 0, 0}, 1e-6f);
    EXPECT_FALSE(jump.IsActive());
}
} // namespace
