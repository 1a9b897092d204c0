/*
 * Checks boxes and spheres built as WorldShape values against overlap, bounds, finiteness and ray
 * queries. The overlap and ray tests walk tables of labelled cases, so a failure names its row,
 * while the other tests query shapes directly. Across the tables, contact without shared volume is
 * no overlap, and a ray that starts inside a shape does not hit it.
 */
#include "engine/physics/WorldShape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
using engine::Quaternion;
using engine::Vector3;
using engine::WorldShape;

WorldShape Box(Vector3 center, Vector3 size, float yawDegrees = 0.0f)
{
    // The shape takes half extents, so a size of {4, 1, 1} is passed on as {2, 0.5, 0.5}.
    return WorldShape::Box(center, Quaternion::Euler(0.0f, yawDegrees, 0.0f), size * 0.5f);
}

struct OverlapCase
{
    const char* label;
    WorldShape a;
    WorldShape b;
    bool overlaps;
};

TEST(WorldShape, OverlapTable)
{
    // A 2 by 2 square turned 45 degrees covers |x| + |z| up to about 1.414. The box at (1.3, 1.3)
    // has its nearest corner at (0.8, 0.8), which sums to 1.6 and misses; the box at x 1.6 begins
    // at 1.1 and is hit. The sphere off the corner is 0.4 away on each axis, about 0.69 in all,
    // beyond its radius of 0.6.
    const OverlapCase cases[] = {
        {"boxes sharing volume", Box({0, 0, 0}, {1, 1, 1}), Box({0.9f, 0, 0}, {1, 1, 1}), true},
        {"boxes touching faces", Box({0, 0, 0}, {1, 1, 1}), Box({1, 0, 0}, {1, 1, 1}), false},
        {"boxes apart on y only", Box({0, 0, 0}, {1, 1, 1}), Box({0, 1.5f, 0}, {1, 1, 1}), false},
        {"long box turned a quarter reaches along z", Box({0, 0, 0}, {4, 1, 1}, 90), Box({0, 0, 1.6f}, {1, 1, 1}),
         true},
        {"long box turned a quarter leaves x", Box({0, 0, 0}, {4, 1, 1}, 90), Box({1.6f, 0, 0}, {1, 1, 1}), false},
        {"quarter-turned boxes touching exactly", Box({0, 0, 0}, {4, 1, 1}, 90), Box({0, 0, 2.5f}, {1, 1, 1}, 270),
         false},
        {"half-turned box touching exactly", Box({0, 0, 0}, {2, 1, 1}, 180), Box({1.5f, 0, 0}, {1, 1, 1}), false},
        // The turned square's bounds reach the other box, the square itself does not.
        {"box turned 45 degrees misses in its bounds' corner", Box({0, 0, 0}, {2, 1, 2}, 45),
         Box({1.3f, 0, 1.3f}, {1, 1, 1}), false},
        {"box turned 45 degrees hits with its corner", Box({0, 0, 0}, {2, 1, 2}, 45), Box({1.6f, 0, 0}, {1, 1, 1}),
         true},
        {"spheres sharing volume", WorldShape::Sphere({0, 0, 0}, 1), WorldShape::Sphere({1.9f, 0, 0}, 1), true},
        {"spheres touching", WorldShape::Sphere({0, 0, 0}, 1), WorldShape::Sphere({2, 0, 0}, 1), false},
        {"sphere near a box's face", WorldShape::Sphere({1.2f, 0, 0}, 0.75f), Box({0, 0, 0}, {1, 1, 1}), true},
        // Within the box's bounds grown by the radius, but beyond the radius from the corner.
        {"sphere off a box's corner", WorldShape::Sphere({0.9f, 0.9f, 0.9f}, 0.6f), Box({0, 0, 0}, {1, 1, 1}), false},
        {"sphere inside a box", WorldShape::Sphere({0, 0, 0}, 0.1f), Box({0, 0, 0}, {4, 4, 4}), true},
        {"sphere near a turned box's end", WorldShape::Sphere({0, 0, 2.2f}, 0.5f), Box({0, 0, 0}, {4, 1, 1}, 90), true},
    };
    for (const OverlapCase& c : cases)
    {
        EXPECT_EQ(WorldShape::Overlaps(c.a, c.b), c.overlaps) << c.label;
        // The result must not depend on argument order, which matters most where a sphere meets a
        // box.
        EXPECT_EQ(WorldShape::Overlaps(c.b, c.a), c.overlaps) << c.label << " (swapped)";
    }
}

TEST(WorldShape, QuarterTurnsGiveExactBounds)
{
    for (const float yaw : {90.0f, 180.0f, 270.0f, -90.0f, 450.0f})
    {
        const WorldShape box = Box({10, 0, -20}, {4, 1, 2}, yaw);
        EXPECT_TRUE(box.axisAligned) << yaw;
        // An odd number of quarter turns swaps the x and z half extents: 450 leaves a remainder of
        // 90, so 2 and 1 trade places, while 180 leaves 0 and keeps them.
        const bool across = std::fmod(std::fabs(yaw), 180.0f) == 90.0f;
        // The comparison is exact, so even a tiny rounding residue from the rotation's sine or
        // cosine would fail it.
        EXPECT_EQ(box.boundsMax.x - box.center.x, across ? 1.0f : 2.0f) << yaw;
        EXPECT_EQ(box.boundsMax.z - box.center.z, across ? 2.0f : 1.0f) << yaw;
        EXPECT_EQ(box.boundsMax.y - box.center.y, 0.5f) << yaw;
    }
    EXPECT_FALSE(Box({0, 0, 0}, {1, 1, 1}, 30).axisAligned);
}

TEST(WorldShape, NonFiniteShapesAreFlagged)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(Box({nan, 0, 0}, {1, 1, 1}).IsFinite());
    EXPECT_FALSE(WorldShape::Sphere({0, 0, 0}, std::numeric_limits<float>::infinity()).IsFinite());
    EXPECT_TRUE(Box({1e6f, 0, 0}, {1, 1, 1}).IsFinite());
}

struct RayCase
{
    const char* label;
    WorldShape shape;
    Vector3 origin;
    Vector3 direction;
    float maxDistance;
    bool hits;
    // Compared only when hits is true; rows that miss carry 0 as a filler.
    float distance;
};

TEST(WorldShape, RayTable)
{
    const float inf = std::numeric_limits<float>::infinity();
    // Expected distances run from the origin to the first surface: from y 5 down to a top face at
    // 0.5 is 4.5, which a limit of 4 cannot reach.
    const RayCase cases[] = {
        {"down onto a box's top", Box({0, 0, 0}, {1, 1, 1}), {0.2f, 5, 0.1f}, {0, -1, 0}, inf, true, 4.5f},
        {"down beside a box", Box({0, 0, 0}, {1, 1, 1}), {0.6f, 5, 0}, {0, -1, 0}, inf, false, 0},
        {"too short to reach", Box({0, 0, 0}, {1, 1, 1}), {0, 5, 0}, {0, -1, 0}, 4.0f, false, 0},
        {"from inside a box", Box({0, 0, 0}, {1, 1, 1}), {0, 0.2f, 0}, {0, -1, 0}, inf, false, 0},
        {"away from a box", Box({0, 0, 0}, {1, 1, 1}), {0, 5, 0}, {0, 1, 0}, inf, false, 0},
        {"along x into a turned box", Box({0, 0, 0}, {4, 1, 1}, 90), {-5, 0, 0}, {1, 0, 0}, inf, true, 4.5f},
        {"diagonal into a box's corner edge",
         Box({0, 0, 0}, {2, 2, 2}, 45),
         {-5, 0, 0},
         {1, 0, 0},
         inf,
         true,
         5.0f - std::sqrt(2.0f)},
        {"into a sphere", WorldShape::Sphere({0, 0, 10}, 2), {0, 0, 0}, {0, 0, 1}, inf, true, 8.0f},
        {"past a sphere", WorldShape::Sphere({0, 0, 10}, 2), {2.5f, 0, 0}, {0, 0, 1}, inf, false, 0},
        {"from inside a sphere", WorldShape::Sphere({0, 0, 0}, 2), {0, 0, 1}, {0, 0, 1}, inf, false, 0},
        {"sphere behind the ray", WorldShape::Sphere({0, 0, -10}, 2), {0, 0, 0}, {0, 0, 1}, inf, false, 0},
    };
    for (const RayCase& c : cases)
    {
        // Every expected hit distance is positive, so a hit that leaves this value unwritten fails
        // the check below.
        float distance = -1.0f;
        EXPECT_EQ(c.shape.IntersectRay(c.origin, c.direction, c.maxDistance, distance), c.hits) << c.label;
        if (c.hits)
        {
            EXPECT_NEAR(distance, c.distance, 1e-4f) << c.label;
        }
    }
}
} // namespace
