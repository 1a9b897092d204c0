/*
 * Builds boxes and spheres in world space and answers overlap and ray questions about them. Box
 * and Sphere work out the bounds once; Overlaps uses those for a cheap rejection before it picks
 * the exact test for the two kinds. Boxes whose axes all lie along world axes are stored with
 * reordered extents, so that their bounds are the box itself. The overlap tests are strict: shapes
 * that merely touch do not overlap.
 */
#include "engine/physics/WorldShape.h"

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{
// Components this close to 0 or ±1 are taken as exact, so that quarter turns give exact world axes.
constexpr float SnapEpsilon = 1e-6f;
// Cross products of nearly parallel axes are no separating axis worth testing.
constexpr float ParallelEpsilon = 1e-10f;

// Rounding in a quaternion rotation can leave 0.9999999 or 0.00000005 where 1 or 0 is meant, and
// WorldAxisOf compares with exact zero.
float Snap(float value)
{
    if (std::fabs(value) < SnapEpsilon)
    {
        return 0.0f;
    }
    if (std::fabs(std::fabs(value) - 1.0f) < SnapEpsilon)
    {
        return value < 0.0f ? -1.0f : 1.0f;
    }
    return value;
}

Vector3 Snap(Vector3 v)
{
    return {Snap(v.x), Snap(v.y), Snap(v.z)};
}

Vector3 Abs(Vector3 v)
{
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

float Component(Vector3 v, int index)
{
    return index == 0 ? v.x : (index == 1 ? v.y : v.z);
}

// Index of the one non-zero component of a snapped unit axis, or -1 when it is not a world axis.
int WorldAxisOf(Vector3 axis)
{
    const int nonZero = (axis.x != 0.0f ? 1 : 0) + (axis.y != 0.0f ? 1 : 0) + (axis.z != 0.0f ? 1 : 0);
    if (nonZero != 1)
    {
        return -1;
    }
    return axis.x != 0.0f ? 0 : (axis.y != 0.0f ? 1 : 2);
}

// Half the length of the box's shadow on the axis. It scales with the axis length, so the axis
// need not be normalised as long as the centre offset is projected on the same one.
float ProjectedRadius(const WorldShape& box, Vector3 axis)
{
    return box.halfExtents.x * std::fabs(Vector3::Dot(box.axes[0], axis)) +
           box.halfExtents.y * std::fabs(Vector3::Dot(box.axes[1], axis)) +
           box.halfExtents.z * std::fabs(Vector3::Dot(box.axes[2], axis));
}

// Separating axis test: two boxes are apart exactly when their shadows are apart on one of 15
// axes, the three face normals of each box and the nine cross products of their edges.
bool BoxesOverlap(const WorldShape& a, const WorldShape& b)
{
    if (a.axisAligned && b.axisAligned)
    {
        // Exact here, since the bounds of an axis-aligned box coincide with the box.
        return WorldShape::BoundsOverlap(a, b);
    }
    const Vector3 offset = b.center - a.center;
    const auto separates = [&](Vector3 axis) {
        return std::fabs(Vector3::Dot(offset, axis)) >= ProjectedRadius(a, axis) + ProjectedRadius(b, axis);
    };
    for (int i = 0; i < 3; ++i)
    {
        if (separates(a.axes[i]) || separates(b.axes[i]))
        {
            return false;
        }
    }
    for (int i = 0; i < 3; ++i)
    {
        for (int j = 0; j < 3; ++j)
        {
            const Vector3 axis = Vector3::Cross(a.axes[i], b.axes[j]);
            // A cross product near zero must be skipped: on a zero axis the test reads 0 >= 0 and
            // would report any two boxes as separated.
            if (axis.SqrMagnitude() > ParallelEpsilon && separates(axis))
            {
                return false;
            }
        }
    }
    return true;
}

// Point of the box nearest to p (p itself when inside).
Vector3 ClosestPointOnBox(const WorldShape& box, Vector3 p)
{
    const Vector3 offset = p - box.center;
    Vector3 result = box.center;
    for (int k = 0; k < 3; ++k)
    {
        const float extent = Component(box.halfExtents, k);
        // Clamping each box axis on its own gives the nearest point because the axes are
        // perpendicular to each other.
        const float along = std::clamp(Vector3::Dot(offset, box.axes[k]), -extent, extent);
        result += box.axes[k] * along;
    }
    return result;
}

bool SphereBoxOverlap(const WorldShape& sphere, const WorldShape& box)
{
    const Vector3 nearest = ClosestPointOnBox(box, sphere.center);
    // A centre inside the box is its own nearest point, so the distance is 0 and any radius above
    // 0 overlaps.
    return (sphere.center - nearest).SqrMagnitude() < sphere.radius * sphere.radius;
}
} // namespace

WorldShape WorldShape::Box(Vector3 center, Quaternion rotation, Vector3 halfExtents)
{
    WorldShape shape;
    shape.kind = ShapeKind::Box;
    shape.center = center;
    // A negative extent, as from a mirroring scale, describes the same box as its positive value.
    const Vector3 extents = Abs(halfExtents);
    const Vector3 axes[3] = {Snap(rotation * Vector3::Right()), Snap(rotation * Vector3::Up()),
                             Snap(rotation * Vector3::Forward())};
    const int world[3] = {WorldAxisOf(axes[0]), WorldAxisOf(axes[1]), WorldAxisOf(axes[2])};
    // The three axes must map to three different world axes, so that each slot of permuted is
    // filled exactly once.
    shape.axisAligned = world[0] >= 0 && world[1] >= 0 && world[2] >= 0 && world[0] != world[1] &&
                        world[1] != world[2] && world[0] != world[2];
    if (shape.axisAligned)
    {
        float permuted[3] = {0.0f, 0.0f, 0.0f};
        for (int k = 0; k < 3; ++k)
        {
            // After a quarter turn about y, extents (1, 2, 3) map to world axes 2, 1, 0 and become
            // (3, 2, 1). The sign of an axis does not matter, as a box is symmetric about its
            // centre.
            permuted[world[k]] = Component(extents, k);
        }
        shape.halfExtents = {permuted[0], permuted[1], permuted[2]};
    }
    else
    {
        for (int k = 0; k < 3; ++k)
        {
            shape.axes[k] = axes[k];
        }
        shape.halfExtents = extents;
    }
    Vector3 reach = shape.halfExtents;
    if (!shape.axisAligned)
    {
        // Each world component sums what the three turned axes contribute: a cube of half extent 1
        // turned 45 degrees about y reaches about 1.414 along x and z, and 1 along y.
        reach = Abs(shape.axes[0]) * shape.halfExtents.x + Abs(shape.axes[1]) * shape.halfExtents.y +
                Abs(shape.axes[2]) * shape.halfExtents.z;
    }
    shape.boundsMin = center - reach;
    shape.boundsMax = center + reach;
    return shape;
}

WorldShape WorldShape::Sphere(Vector3 center, float radius)
{
    WorldShape shape;
    shape.kind = ShapeKind::Sphere;
    shape.center = center;
    shape.radius = std::fabs(radius);
    shape.halfExtents = {shape.radius, shape.radius, shape.radius};
    shape.boundsMin = center - shape.halfExtents;
    shape.boundsMax = center + shape.halfExtents;
    return shape;
}

bool WorldShape::IsFinite() const
{
    // The bounds are derived from centre and size, so a NaN or infinity in either shows up here.
    return std::isfinite(boundsMin.x) && std::isfinite(boundsMin.y) && std::isfinite(boundsMin.z) &&
           std::isfinite(boundsMax.x) && std::isfinite(boundsMax.y) && std::isfinite(boundsMax.z);
}

bool WorldShape::BoundsOverlap(const WorldShape& a, const WorldShape& b)
{
    return a.boundsMin.x < b.boundsMax.x && b.boundsMin.x < a.boundsMax.x && a.boundsMin.y < b.boundsMax.y &&
           b.boundsMin.y < a.boundsMax.y && a.boundsMin.z < b.boundsMax.z && b.boundsMin.z < a.boundsMax.z;
}

bool WorldShape::Overlaps(const WorldShape& a, const WorldShape& b)
{
    if (!BoundsOverlap(a, b))
    {
        return false;
    }
    if (a.kind == ShapeKind::Box && b.kind == ShapeKind::Box)
    {
        return BoxesOverlap(a, b);
    }
    if (a.kind == ShapeKind::Sphere && b.kind == ShapeKind::Sphere)
    {
        const float reach = a.radius + b.radius;
        return (a.center - b.center).SqrMagnitude() < reach * reach;
    }
    // The helper takes the sphere first, so the arguments are swapped when b is the sphere.
    return a.kind == ShapeKind::Sphere ? SphereBoxOverlap(a, b) : SphereBoxOverlap(b, a);
}

// The direction must have unit length: the sphere branch leaves out the squared length of the
// direction, and the result is compared with maxDistance as a distance. The output distance is
// written only on a hit.
bool WorldShape::IntersectRay(Vector3 origin, Vector3 direction, float maxDistance, float& distance) const
{
    if (kind == ShapeKind::Sphere)
    {
        const Vector3 offset = origin - center;
        const float c = offset.SqrMagnitude() - radius * radius;
        // Negative c means the origin lies inside the sphere, which does not count as a hit.
        if (c < 0.0f)
        {
            return false;
        }
        const float b = Vector3::Dot(offset, direction);
        const float discriminant = b * b - c;
        // With the origin outside, a positive b means the ray heads away from the centre; a
        // negative discriminant means its line misses the sphere.
        if (b > 0.0f || discriminant < 0.0f)
        {
            return false;
        }
        // The smaller root is the entry point. From 5 units away straight at a sphere of radius 1,
        // b is -5, c is 24 and the discriminant 1, so t is 4.
        const float t = std::max(0.0f, -b - std::sqrt(discriminant));
        if (t > maxDistance)
        {
            return false;
        }
        distance = t;
        return true;
    }
    // Slabs of the box in its own frame.
    const Vector3 offset = origin - center;
    // The ray is inside the box while it is between all three pairs of faces; enter and leave
    // narrow that stretch, starting from the ray's allowed length.
    float enter = 0.0f;
    float leave = maxDistance;
    bool inside = true;
    for (int k = 0; k < 3; ++k)
    {
        const float extent = Component(halfExtents, k);
        const float start = Vector3::Dot(offset, axes[k]);
        const float step = Vector3::Dot(direction, axes[k]);
        if (std::fabs(start) >= extent)
        {
            inside = false;
        }
        // A ray parallel to these faces never crosses them, so it either misses outright or the
        // pair sets no limit. Dividing by the zero step could give NaN.
        if (step == 0.0f)
        {
            if (std::fabs(start) > extent)
            {
                return false;
            }
            continue;
        }
        float near = (-extent - start) / step;
        float far = (extent - start) / step;
        // A ray running against the axis meets the positive face first, so the two distances trade
        // places.
        if (near > far)
        {
            std::swap(near, far);
        }
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave)
        {
            return false;
        }
    }
    // The origin counts as inside only if it is strictly between the faces on all three axes;
    // enter would then still be 0.
    if (inside)
    {
        return false;
    }
    distance = enter;
    return true;
}
} // namespace engine
