/*
 * Pins down the numeric edges of the vector, scalar, quaternion and colour maths: thresholds,
 * rounding, clamping, wrapping and degenerate input. Where the code promises an exact result the
 * tests use EXPECT_EQ, and elsewhere a tolerance. Rotations are mostly judged by what they do to
 * vectors, because different angles or quaternion signs can stand for the same turn.
 */
#include "engine/core/Color.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

// Compares each component on its own, so the tolerance is not a limit on the distance between the
// two vectors.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Vector3Math, NormalisingGivesZeroAtOrBelowTheThreshold)
{
    // A length of 1e-5 sits on the threshold and still gives zero, while 2e-5 below is already
    // scaled to a full unit vector.
    EXPECT_EQ((Vector3{1e-5f, 0, 0}).Normalized(), Vector3::Zero());
    EXPECT_EQ((Vector3{0, 0, 9e-6f}).Normalized(), Vector3::Zero());
    ExpectNear((Vector3{2e-5f, 0, 0}).Normalized(), Vector3::Right());
    ExpectNear((Vector3{3, 0, 4}).Normalized(), {0.6f, 0, 0.8f});
}

TEST(Vector3Math, ZeroDirectionTestsUseTheirOwnTolerance)
{
    // The nearest float below the default tolerance. The factor 0.999 on its root keeps the square
    // under the limit despite rounding.
    const float justBelow = std::nextafter(9.9999994e-11f, 0.0f);
    EXPECT_TRUE((Vector3{std::sqrt(justBelow) * 0.999f, 0, 0}).IsNearlyZero());
    // 1e-5f squared is 9.99999935e-11 in float: not below 9.9999994e-11, but below 1e-10.
    EXPECT_FALSE((Vector3{1e-5f, 0, 0}).IsNearlyZero());
    EXPECT_TRUE((Vector3{1e-5f, 0, 0}).IsNearlyZero(1e-10f));
    EXPECT_FALSE((Vector3{1.1e-5f, 0, 0}).IsNearlyZero(1e-10f));
    EXPECT_TRUE((Vector3{9.9e-6f, 0, 0}).IsNearlyZero(1e-10f));
    // The tolerance applies to the squared distance: 1e-6 apart is about 1e-12 and passes, 1e-4
    // apart is about 1e-8 and does not.
    EXPECT_TRUE(Vector3::NearlyEqual(Vector3::Forward(), {0, 0, 1.000001f}, 1e-10f));
    EXPECT_FALSE(Vector3::NearlyEqual(Vector3::Forward(), {0, 0, 1.0001f}, 1e-10f));
}

TEST(Vector3Math, AngleBetweenDirections)
{
    struct Case
    {
        Vector3 from, to;
        float degrees;
    };
    const Case cases[] = {
        {Vector3::Right(), Vector3::Up(), 90.0f},
        {Vector3::Right(), Vector3::Right() * 5.0f, 0.0f},
        {Vector3::Right(), Vector3::Left(), 180.0f},
        {{1, 0, 1}, Vector3::Forward(), 45.0f},
        {Vector3::Zero(), Vector3::Up(), 0.0f},
        // Product of lengths 1e-16, below 1e-15: reported as 0, not 90.
        {{1e-8f, 0, 0}, {0, 1e-8f, 0}, 0.0f},
        // Product of lengths 1e-14: a real angle.
        {{1e-7f, 0, 0}, {0, 1e-7f, 0}, 90.0f},
    };
    for (const Case& c : cases)
    {
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.degrees, 1e-3f) << c.from.x << "," << c.to.y;
    }
    // The sign depends on the axis: about up, turning from forward to right is positive and to the
    // left negative.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f, 1e-3f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Left(), Vector3::Up()), -90.0f, 1e-3f);
}

TEST(Vector3Math, MoveTowardsLandsExactlyOnTheTarget)
{
    const Vector3 target{0.1f, 0.2f, 0.3f};
    Vector3 position{5, -3, 2};
    int steps = 0;
    // The exact comparison ends the loop only if the last step lands on the target itself; the cap
    // keeps a failure from running forever.
    while (position != target && steps < 1000)
    {
        position = Vector3::MoveTowards(position, target, 0.37f);
        ++steps;
    }
    EXPECT_EQ(position, target);
    // The distance is about 6.09, and 6.09 / 0.37 is about 16.5, so 17 steps: 16 full ones and a
    // shorter last one.
    EXPECT_EQ(steps, static_cast<int>(std::ceil(Vector3::Distance({5, -3, 2}, target) / 0.37f)));
    // No distance and no allowed step must still give the target, not a division of zero by zero.
    EXPECT_EQ(Vector3::MoveTowards(target, target, 0.0f), target);
    EXPECT_NEAR(Vector3::Distance(Vector3::MoveTowards({}, {10, 0, 0}, 2.5f), {2.5f, 0, 0}), 0.0f, 1e-6f);
}

TEST(Vector3Math, ClampAndProject)
{
    ExpectNear(Vector3::ClampMagnitude({3, 0, 4}, 1.0f), {0.6f, 0, 0.8f});
    // The length is 0.5, below the limit, so the vector comes back bit for bit instead of being
    // rescaled.
    EXPECT_EQ(Vector3::ClampMagnitude({0.3f, 0, 0.4f}, 1.0f), (Vector3{0.3f, 0, 0.4f}));
    // The normal need not have unit length: the dot product 8 over the squared length 16 is 0.5,
    // and 0.5 × (0, 4, 0) takes away exactly the 2 in y.
    ExpectNear(Vector3::ProjectOnPlane({1, 2, 3}, Vector3::Up() * 4.0f), {1, 0, 3});
    // A zero normal describes no plane, so the vector is returned unchanged.
    EXPECT_EQ(Vector3::ProjectOnPlane({1, 2, 3}, Vector3::Zero()), (Vector3{1, 2, 3}));
}

TEST(MathfTest, ApproximatelyIsRelativeWithATinyFloor)
{
    struct Case
    {
        float a, b;
        bool equal;
    };
    // The rows bracket the tolerance from both sides. Near 1e6 it lies between 0.5 and 2, and next
    // to zero between 7 and 9 Epsilon, so even 1e-30 differs from 0.
    const Case cases[] = {
        {1.0f, 1.0f + 1e-7f, true},
        {1.0f, 1.00001f, false},
        {0.9999999f, 1.0f, true},
        {1e6f, 1e6f + 0.5f, true},
        {1e6f, 1e6f + 2.0f, false},
        {0.0f, Mathf::Epsilon * 7.0f, true},
        {0.0f, Mathf::Epsilon * 9.0f, false},
        {0.0f, 1e-30f, false},
        {-0.0f, 0.0f, true},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.equal) << c.a << " vs " << c.b;
        EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.equal) << "symmetric";
    }
}

TEST(MathfTest, ConversionsToIntRoundTheirWayAndSaturate)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    constexpr int Max = std::numeric_limits<int>::max();
    constexpr int Min = std::numeric_limits<int>::min();
    struct Case
    {
        float value;
        int ceiling, floor, truncated, rounded;
    };
    // Halves round to the even neighbour: 12.5 gives 12, 13.5 gives 14 and -2.5 gives -2. Values
    // outside the int range stop at its ends, infinities included, and NaN gives 0; a plain cast
    // of these would be undefined.
    const Case cases[] = {
        {1.2f, 2, 1, 1, 1},         {-1.2f, -1, -2, -1, -1},    {1.7f, 2, 1, 1, 2},          {-1.7f, -1, -2, -1, -2},
        {12.5f, 13, 12, 12, 12},    {13.5f, 14, 13, 13, 14},    {-2.5f, -2, -3, -2, -2},     {2.5000002f, 3, 2, 2, 3},
        {0.5f, 1, 0, 0, 0},         {3e9f, Max, Max, Max, Max}, {-3e9f, Min, Min, Min, Min}, {inf, Max, Max, Max, Max},
        {-inf, Min, Min, Min, Min}, {nan, 0, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceiling);
        EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor);
        EXPECT_EQ(Mathf::TruncateToInt(c.value), c.truncated);
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.rounded);
    }
    // Single precision decides: 1.1f × 20 is exactly 22 in float, a hair above 22 in double.
    EXPECT_EQ(Mathf::CeilToInt(1.1f * 20.0f), 22);
    // The product is computed in double, but the cast back to float rounds the small excess away
    // before the ceiling is taken.
    EXPECT_EQ(Mathf::CeilToInt(static_cast<float>(static_cast<double>(1.1f) * 20.0)), 22);
    // Left in double, the excess survives and the ceiling moves up to 23, which is what the two
    // lines above guard against.
    EXPECT_EQ(static_cast<int>(std::ceil(static_cast<double>(1.1f) * 20.0)), 23);
    // 12.5 again, now as a double: it also goes to the even 12.
    EXPECT_EQ(Mathf::RoundToInt(0.125 * 100.0), 12);
}

TEST(MathfTest, AnglesAndInterpolation)
{
    // The result is the shorter way round with its sign: 350 to 10 is +20 across the zero, and
    // back is -20.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
    // An exact half turn is reported as +180 in either direction, never as -180.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(180.0f, 0.0f), 180.0f);
    // Full turns drop out: 725 - 2 × 360 = 5.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 725.0f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-30.0f, 360.0f), 330.0f);
    // Only 0.1 is left and 0.3 is allowed, so it lands on the target exactly instead of passing
    // it.
    EXPECT_EQ(Mathf::MoveTowards(0.9f, 1.0f, 0.3f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, -1.0f, 0.25f), -0.25f);
    // A range of no width gives 0 rather than dividing by zero.
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 5.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.5f), 0.75f);
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 1.5f), 10.0f);
}

// Degrees between two rotations, measured on the basis vectors they turn (a dot of float quaternions near 1 is too
// coarse for this: a norm off by 1e-7 alone reads as 0.03°).
float RotationDifference(Quaternion a, Quaternion b)
{
    float largest = 0.0f;
    // A rotation does not move vectors along its own axis, so one basis vector alone could hide a
    // difference; the largest of the three is taken.
    for (const Vector3 v : {Vector3::Right(), Vector3::Up(), Vector3::Forward()})
    {
        largest = std::max(largest, Vector3::Distance(a * v, b * v));
    }
    // The distance between two unit vectors is nearly the angle in radians only while it is small.
    // At 90° this gives about 81°, so it suits checks for a near match, not measuring large
    // angles.
    return largest * Mathf::Rad2Deg;
}

TEST(QuaternionMath, EulerAppliesZThenXThenY)
{
    // z first turns up to -x, then y turns -x to +z; the other order would leave -x.
    ExpectNear(Quaternion::Euler(0, 90, 90) * Vector3::Up(), Vector3::Forward());
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down());
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up());
}

TEST(QuaternionMath, EulerAnglesRoundTrip)
{
    // Includes pitches of 90, 270 and -90, where the y and z turns share an axis, as well as full
    // turns and negative angles.
    const Vector3 angles[] = {
        {0, 0, 0},    {10, 20, 30},    {-5, 0, 0},     {0, 0, -5},      {45, 300, 10},
        {89, 45, 30}, {90, 30, 0},     {270, 10, 0},   {-90, 0, 20},    {120, 40, 60},
        {0, 720, 0},  {0, 1080.5f, 0}, {30, -200, 15}, {359, 359, 359}, {80, 170, 190},
    };
    for (const Vector3 a : angles)
    {
        SCOPED_TRACE(::testing::Message() << a.x << ", " << a.y << ", " << a.z);
        const Quaternion q = Quaternion::Euler(a);
        const Vector3 back = q.EulerAngles();
        for (const float component : {back.x, back.y, back.z})
        {
            EXPECT_GE(component, 0.0f);
            EXPECT_LT(component, 360.0f);
        }
        // Compares rotations, not angles, because another triple can describe the same turn: (120,
        // 40, 60) equals (60, 220, 240).
        EXPECT_LT(RotationDifference(Quaternion::Euler(back), q), 1e-3f);
    }
    // Within the principal ranges the angles themselves come back.
    const Vector3 plain = Quaternion::Euler(10, 20, 30).EulerAngles();
    ExpectNear(plain, {10, 20, 30}, 1e-3f);
    ExpectNear(Quaternion::Euler(0, 0, -5).EulerAngles(), {0, 0, 355}, 1e-3f);
}

TEST(QuaternionMath, LookRotationKeepsWorldUp)
{
    const Vector3 directions[] = {{0, 0, 1}, {1, 0, 0}, {-1, 0, -1}, {0.3f, -0.2f, 0.9f}, {0, 0, -1}};
    for (const Vector3 d : directions)
    {
        const Quaternion q = Quaternion::LookRotation(d);
        ExpectNear(q * Vector3::Forward(), d.Normalized());
        // The forward direction alone leaves the roll open; a level right vector and an up vector
        // with positive y settle it.
        const Vector3 right = q * Vector3::Right();
        EXPECT_NEAR(right.y, 0.0f, 1e-5f) << "no roll";
        EXPECT_GT((q * Vector3::Up()).y, 0.0f);
    }
    // A zero direction has nothing to look along and gives the identity.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
    // Looking straight up is parallel to world up, so the roll is not defined there and only the
    // forward direction is checked.
    ExpectNear(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up());
}

TEST(QuaternionMath, InterpolationTakesTheShorterArc)
{
    const Quaternion a = Quaternion::Identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    // Negating all four components keeps the rotation but turns the dot product with the identity
    // negative, which would send a plain interpolation the long way round.
    const Quaternion flipped{-b.x, -b.y, -b.z, -b.w};
    EXPECT_LT(RotationDifference(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)), 1e-2f);
    EXPECT_LT(RotationDifference(Quaternion::Lerp(a, flipped, 0.5f), Quaternion::Euler(0, 45, 0)), 1e-2f);
    EXPECT_LT(RotationDifference(Quaternion::Lerp(a, b, 2.0f), b), 1e-2f) << "t is clamped";
    // A quarter of 90° is 22.5°, for the negated quaternion as well.
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.25f)), 22.5f, 1e-2f);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, flipped, 0.25f)), 22.5f, 1e-2f);
}

TEST(QuaternionMath, RotateTowardsStepsAndSnaps)
{
    const Quaternion from = Quaternion::Identity();
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(from, Quaternion::RotateTowards(from, to, 30.0f)), 30.0f, 1e-2f);
    // 100° allowed for a 90° turn: the target itself is returned, equal in every component.
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 100.0f), to);
    // 0.1° apart: |dot| ≈ 0.99999962 > 0.999999, so it takes the target even with no turn allowed.
    const Quaternion close = Quaternion::Euler(0, 0.1f, 0);
    EXPECT_EQ(Quaternion::RotateTowards(from, close, 0.0f), close);
    // The same closeness makes the angle read as exactly 0, although the rotations differ by 0.1°.
    EXPECT_EQ(Quaternion::Angle(from, close), 0.0f);
    const Quaternion far = Quaternion::Euler(0, 0.2f, 0); // |dot| ≈ 0.9999985
    EXPECT_NE(Quaternion::RotateTowards(from, far, 0.0f), far);
}

TEST(QuaternionMath, FromToRotationTurnsOneDirectionIntoTheOther)
{
    // Opposite directions have no single axis to turn about, so the test asks only where the first
    // direction ends up.
    const Vector3 pairs[][2] = {
        {Vector3::Forward(), Vector3::Right()},
        {Vector3::Up(), {1, 1, 0}},
        {Vector3::Right(), Vector3::Left()},
        {Vector3::Up(), Vector3::Down()},
    };
    for (const auto& pair : pairs)
    {
        // {1, 1, 0} is longer than 1, while a turned unit vector keeps its length; hence the
        // normalised target.
        ExpectNear(Quaternion::FromToRotation(pair[0], pair[1]) * pair[0], pair[1].Normalized());
    }
}

TEST(ColorMath, ByteScaleAndClampedLerp)
{
    const engine::Color c = engine::Color::FromRgba255(65, 63, 99, 250);
    EXPECT_FLOAT_EQ(c.r, 65.0f / 255.0f);
    EXPECT_FLOAT_EQ(c.a, 250.0f / 255.0f);
    EXPECT_EQ(engine::Color::Lerp(engine::Color::White(), engine::Color::Black(), 2.0f), engine::Color::Black());
    // Without the clamp the line is followed past its end, and components above 1 are kept.
    EXPECT_EQ(engine::Color::LerpUnclamped({0, 0, 0, 0}, {1, 1, 1, 1}, 2.0f), (engine::Color{2, 2, 2, 2}));
    EXPECT_EQ(engine::Color::White().WithAlpha(0.5f), (engine::Color{1, 1, 1, 0.5f}));
}
} // namespace
