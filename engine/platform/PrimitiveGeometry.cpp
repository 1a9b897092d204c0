/*
 * Builds the vertex and index lists of the primitive meshes from two building blocks: flat quads
 * and surfaces of revolution. The cube, plane and quad are made of quads; the sphere, capsule and
 * cylinder side come from a profile turned around the y axis. Both blocks end in AddTriangle,
 * which settles the winding from an outward direction, so the shapes need not order their corners
 * themselves. Vertices must be added before the triangles that use them, as the winding test reads
 * their positions.
 */
#include "engine/platform/PrimitiveGeometry.h"

#include "engine/core/Vector3.h"

#include <cmath>

namespace engine
{
namespace
{
constexpr float Pi = 3.14159265358979f;

std::uint32_t AddVertex(Geometry& g, Vector3 p, Vector3 n)
{
    g.vertices.push_back({p.x, p.y, p.z, n.x, n.y, n.z});
    return static_cast<std::uint32_t>(g.vertices.size() - 1);
}

// Adds a triangle and flips it when it does not face along the outward hint.
void AddTriangle(Geometry& g, std::uint32_t a, std::uint32_t b, std::uint32_t c, Vector3 outward)
{
    const auto pos = [&](std::uint32_t i) {
        const GeometryVertex& v = g.vertices[i];
        return Vector3{v.px, v.py, v.pz};
    };
    const Vector3 normal = Vector3::Cross(pos(b) - pos(a), pos(c) - pos(a));
    // A negative dot product means the face normal points inward; swapping two corners reverses
    // it. A triangle without area gives 0 and is kept as it is.
    if (Vector3::Dot(normal, outward) < 0.0f)
    {
        std::swap(b, c);
    }
    g.indices.insert(g.indices.end(), {a, b, c});
}

void AddQuad(Geometry& g, Vector3 centre, Vector3 u, Vector3 v, Vector3 normal)
{
    // The vectors u and v are half extents, so the quad measures twice their length. The corners
    // go round the edge from a to d, and the two triangles share the diagonal from a to c.
    const std::uint32_t a = AddVertex(g, centre - u - v, normal);
    const std::uint32_t b = AddVertex(g, centre + u - v, normal);
    const std::uint32_t c = AddVertex(g, centre + u + v, normal);
    const std::uint32_t d = AddVertex(g, centre - u + v, normal);
    AddTriangle(g, a, b, c, normal);
    AddTriangle(g, a, c, d, normal);
}

Geometry Cube()
{
    Geometry g;
    const Vector3 axes[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    // Each axis gives two opposite faces, with the other two axes spanning them. Faces share no
    // vertices, since each needs its own flat normal: 24 vertices and 36 indices in all.
    for (int axis = 0; axis < 3; ++axis)
    {
        const Vector3 n = axes[axis];
        const Vector3 u = axes[(axis + 1) % 3] * 0.5f;
        const Vector3 v = axes[(axis + 2) % 3] * 0.5f;
        AddQuad(g, n * 0.5f, u, v, n);
        AddQuad(g, n * -0.5f, u, v, -n);
    }
    return g;
}

// A sphere-like surface of revolution: rings from the bottom pole to the top pole. The profile gives the
// point and normal in the (radius, height) half plane for t in [0, 1].
template <class Profile> void Revolve(Geometry& g, int slices, int rings, Profile profile)
{
    // Indices count from here, so the surface can be added to a geometry that already holds
    // vertices.
    const std::uint32_t first = static_cast<std::uint32_t>(g.vertices.size());
    for (int ring = 0; ring <= rings; ++ring)
    {
        float r = 0.0f;
        float h = 0.0f;
        float nr = 0.0f;
        float nh = 0.0f;
        profile(static_cast<float>(ring) / static_cast<float>(rings), r, h, nr, nh);
        // The last slice repeats the position of the first, so the index step below can use a + 1
        // without wrapping round at the seam.
        for (int slice = 0; slice <= slices; ++slice)
        {
            const float a = 2.0f * Pi * static_cast<float>(slice) / static_cast<float>(slices);
            const float c = std::cos(a);
            const float s = std::sin(a);
            AddVertex(g, {r * c, h, r * s}, Vector3{nr * c, nh, nr * s}.Normalized());
        }
    }
    const std::uint32_t stride = static_cast<std::uint32_t>(slices + 1);
    for (int ring = 0; ring < rings; ++ring)
    {
        for (int slice = 0; slice < slices; ++slice)
        {
            // With 20 slices the stride is 21, so ring 0, slice 0 takes the corners 0, 1, 22 and
            // 21: two on this ring and two on the next.
            const std::uint32_t a =
                first + static_cast<std::uint32_t>(ring) * stride + static_cast<std::uint32_t>(slice);
            const std::uint32_t b = a + 1;
            const std::uint32_t c = a + stride + 1;
            const std::uint32_t d = a + stride;
            const GeometryVertex& va = g.vertices[a];
            const GeometryVertex& vc = g.vertices[c];
            // The normals of opposite corners are summed to get a direction out of the middle of
            // the patch. At a pole one of the patch's two triangles shrinks to practically
            // nothing, while the other closes the surface.
            const Vector3 outward{va.nx + vc.nx, va.ny + vc.ny, va.nz + vc.nz};
            AddTriangle(g, a, b, c, outward);
            AddTriangle(g, a, c, d, outward);
        }
    }
}

Geometry Sphere()
{
    Geometry g;
    Revolve(g, 20, 12, [](float t, float& r, float& h, float& nr, float& nh) {
        // Runs from -90 to 90 degrees: t = 0 is the bottom pole at height -0.5, and t = 0.5 the
        // equator with radius 0.5.
        const float phi = Pi * (t - 0.5f);
        r = 0.5f * std::cos(phi);
        h = 0.5f * std::sin(phi);
        nr = std::cos(phi);
        nh = std::sin(phi);
    });
    return g;
}

Geometry Capsule()
{
    Geometry g;
    // Two half spheres of radius 0.5 joined by a straight part from -0.5 to 0.5.
    Revolve(g, 20, 14, [](float t, float& r, float& h, float& nr, float& nh) {
        const float phi = Pi * (t - 0.5f);
        r = 0.5f * std::cos(phi);
        // Shifting the halves apart puts the poles at -1 and 1, for a total height of 2.
        h = 0.5f * std::sin(phi) + (t < 0.5f ? -0.5f : 0.5f);
        nr = std::cos(phi);
        nh = std::sin(phi);
    });
    return g;
}

Geometry Cylinder()
{
    Geometry g;
    constexpr int Slices = 20;
    // One band of quads is enough for the straight side, from height -1 at t = 0 to 1 at t = 1.
    Revolve(g, Slices, 1, [](float t, float& r, float& h, float& nr, float& nh) {
        r = 0.5f;
        h = t * 2.0f - 1.0f;
        nr = 1.0f;
        nh = 0.0f;
    });
    for (const float side : {-1.0f, 1.0f})
    {
        const Vector3 normal{0.0f, side, 0.0f};
        // The caps get vertices of their own, because the rim vertices of the side carry
        // horizontal normals and sharing them would shade the edge as if it were round.
        const std::uint32_t centre = AddVertex(g, {0.0f, side, 0.0f}, normal);
        for (int slice = 0; slice < Slices; ++slice)
        {
            const float a0 = 2.0f * Pi * static_cast<float>(slice) / Slices;
            const float a1 = 2.0f * Pi * static_cast<float>(slice + 1) / Slices;
            const std::uint32_t p0 = AddVertex(g, {0.5f * std::cos(a0), side, 0.5f * std::sin(a0)}, normal);
            const std::uint32_t p1 = AddVertex(g, {0.5f * std::cos(a1), side, 0.5f * std::sin(a1)}, normal);
            AddTriangle(g, centre, p0, p1, normal);
        }
    }
    return g;
}

Geometry Plane()
{
    Geometry g;
    AddQuad(g, Vector3::Zero(), {5.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 5.0f}, Vector3::Up());
    return g;
}

Geometry Quad()
{
    Geometry g;
    AddQuad(g, Vector3::Zero(), {0.5f, 0.0f, 0.0f}, {0.0f, 0.5f, 0.0f}, Vector3::Back());
    return g;
}
} // namespace

Geometry BuildGeometry(MeshShape shape)
{
    switch (shape)
    {
    case MeshShape::Cube:
        return Cube();
    case MeshShape::Sphere:
        return Sphere();
    case MeshShape::Cylinder:
        return Cylinder();
    case MeshShape::Capsule:
        return Capsule();
    case MeshShape::Plane:
        return Plane();
    case MeshShape::Quad:
        return Quad();
    }
    // Reached only by a value outside the enumeration, which then draws as a cube.
    return Cube();
}
} // namespace engine
