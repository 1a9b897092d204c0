#pragma once
// World-space form of one collider as the physics world caches it: an oriented box or a sphere, with its
// axis-aligned bounds. Pure geometry: the overlap and ray tests that the physics world runs live here.

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

#include <cstdint>

namespace engine
{
enum class ShapeKind : std::uint8_t
{
    Box,
    Sphere,
};

struct WorldShape
{
    ShapeKind kind = ShapeKind::Box;
    Vector3 center;
    // Unit axes of a box. A box turned by multiples of 90° is stored with the world axes and its half extents
    // permuted to match, so that such boxes compare exactly.
    Vector3 axes[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    Vector3 halfExtents;
    float radius = 0.0f;
    bool axisAligned = true;
    Vector3 boundsMin;
    Vector3 boundsMax;

    [[nodiscard]] static WorldShape Box(Vector3 center, Quaternion rotation, Vector3 halfExtents);
    [[nodiscard]] static WorldShape Sphere(Vector3 center, float radius);

    // False when a coordinate is NaN or infinite; such a shape takes part in nothing.
    [[nodiscard]] bool IsFinite() const;

    // True when the two shapes share some volume; shapes that only touch do not overlap.
    [[nodiscard]] static bool Overlaps(const WorldShape& a, const WorldShape& b);
    [[nodiscard]] static bool BoundsOverlap(const WorldShape& a, const WorldShape& b);

    // Distance along a unit direction to where the ray enters the shape, if it does so within maxDistance.
    // A ray that starts inside the shape does not hit it.
    [[nodiscard]] bool IntersectRay(Vector3 origin, Vector3 direction, float maxDistance, float& distance) const;
};
} // namespace engine
