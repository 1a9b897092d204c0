/*
 * Generates vertices and triangle indices for each primitive shape. Build hands a Builder that
 * appends to one MeshData to the function for the chosen kind, and the shape functions add faces
 * through it. Vertices are duplicated wherever neighbouring faces need different normals, which
 * keeps edges hard, while the curved sides give coinciding vertices matching normals and so shade
 * smoothly.
 */
#include "engine/render/PrimitiveMesh.h"

#include <cmath>
#include <numbers>

namespace engine
{
namespace
{
constexpr int RoundSegments = 24;
constexpr int SphereRings = 12;

// Refers to the caller's MeshData without owning it, so that object must outlive the builder.
// Triangles name vertices by the index Vertex returned.
class Builder
{
  public:
    explicit Builder(MeshData& data) : _data(data) {}

    std::uint32_t Vertex(Vector3 position, Vector3 normal)
    {
        _data.vertices.push_back({position, normal});
        return static_cast<std::uint32_t>(_data.vertices.size() - 1);
    }
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c)
    {
        _data.indices.insert(_data.indices.end(), {a, b, c});
    }
    // Corners in order around the face, so that cross(p1 - p0, p2 - p0) points along the outward normal.
    void Quad(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3)
    {
        const Vector3 n = Vector3::Cross(p1 - p0, p2 - p0).Normalized();
        // The four corners belong to this face alone, so its flat normal does not blend with that
        // of an adjoining face.
        const std::uint32_t a = Vertex(p0, n), b = Vertex(p1, n), c = Vertex(p2, n), d = Vertex(p3, n);
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    void FlatTriangle(Vector3 p0, Vector3 p1, Vector3 p2)
    {
        const Vector3 n = Vector3::Cross(p1 - p0, p2 - p0).Normalized();
        // C++ may evaluate these arguments in any order, so the index values can differ, but each
        // index still names its own corner and the winding holds.
        Triangle(Vertex(p0, n), Vertex(p1, n), Vertex(p2, n));
    }
    // A disc of radius 0.5 at height y facing up (+y) or down.
    void Disc(float y, bool up)
    {
        const Vector3 n = up ? Vector3::Up() : Vector3::Down();
        const std::uint32_t centre = Vertex({0, y, 0}, n);
        // The first rim vertex directly follows the centre, which lets the loop take next - 1 as
        // the previous rim point.
        Vertex(Rim(0, y), n);
        for (int i = 1; i <= RoundSegments; ++i)
        {
            const std::uint32_t next = Vertex(Rim(i, y), n);
            const std::uint32_t previous = next - 1;
            // Rim angles grow from +x towards +z, and cross(x, z) is -y. The upward disc therefore
            // takes next before previous, the downward one the reverse.
            if (up)
            {
                Triangle(centre, next, previous);
            }
            else
            {
                Triangle(centre, previous, next);
            }
        }
    }
    // Segment 6 of 24 is a quarter turn and gives (0, y, 0.5), up to rounding. Segment 24 lands
    // back on segment 0, which closes the ring.
    static Vector3 Rim(int segment, float y)
    {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(segment) / RoundSegments;
        return {0.5f * std::cos(angle), y, 0.5f * std::sin(angle)};
    }

  private:
    MeshData& _data;
};

// Each face has its own four vertices, 24 in all with 36 indices. For the -z face the edges (0, 1,
// 0) and (1, 1, 0) cross to (0, 0, -1), pointing outwards.
void BuildCube(Builder& b)
{
    const float h = 0.5f;
    b.Quad({-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}); // -z
    b.Quad({h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h});     // +z
    b.Quad({-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h}); // -x
    b.Quad({h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h});     // +x
    b.Quad({-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h});     // +y
    b.Quad({-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}); // -y
}

// Lays out 13 rings of 25 vertices from the +y pole down to the -y pole; the 25th repeats the
// first position of its ring. Adding stride to an index gives the vertex directly below: ring 1,
// segment 2 is base + 27 and the one under it base + 52.
void BuildSphere(Builder& b, MeshData& data)
{
    const float pi = std::numbers::pi_v<float>;
    const std::uint32_t base = static_cast<std::uint32_t>(data.vertices.size());
    for (int ring = 0; ring <= SphereRings; ++ring)
    {
        const float polar = pi * static_cast<float>(ring) / SphereRings;
        for (int segment = 0; segment <= RoundSegments; ++segment)
        {
            const float azimuth = 2.0f * pi * static_cast<float>(segment) / RoundSegments;
            const Vector3 n{std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth)};
            b.Vertex(n * 0.5f, n);
        }
    }
    const std::uint32_t stride = RoundSegments + 1;
    for (std::uint32_t ring = 0; ring < SphereRings; ++ring)
    {
        for (std::uint32_t segment = 0; segment < RoundSegments; ++segment)
        {
            const std::uint32_t a = base + ring * stride + segment;
            const std::uint32_t below = a + stride;
            // All vertices of a pole ring share one position, so the top and bottom bands skip the
            // triangle that would have zero area there.
            if (ring != 0)
            {
                b.Triangle(a, a + 1, below);
            }
            if (ring != SphereRings - 1)
            {
                b.Triangle(a + 1, below + 1, below);
            }
        }
    }
}

void BuildCylinder(Builder& b)
{
    for (int i = 0; i < RoundSegments; ++i)
    {
        const Vector3 bottom0 = Builder::Rim(i, -0.5f), bottom1 = Builder::Rim(i + 1, -0.5f);
        const Vector3 top0 = Builder::Rim(i, 0.5f), top1 = Builder::Rim(i + 1, 0.5f);
        // The rim radius is 0.5, so doubling x and z gives a unit normal. The caps add their own
        // rim vertices because their normals point along y.
        const Vector3 n0{bottom0.x * 2.0f, 0, bottom0.z * 2.0f};
        const Vector3 n1{bottom1.x * 2.0f, 0, bottom1.z * 2.0f};
        const std::uint32_t a = b.Vertex(bottom0, n0), c = b.Vertex(top0, n0);
        const std::uint32_t d = b.Vertex(bottom1, n1), e = b.Vertex(top1, n1);
        b.Triangle(a, c, e);
        b.Triangle(a, e, d);
    }
    b.Disc(0.5f, true);
    b.Disc(-0.5f, false);
}

void BuildCone(Builder& b)
{
    // Slope normals: the side rises 1 over a radius of 0.5.
    const float ny = 0.5f / std::sqrt(1.25f);
    const float nr = 1.0f / std::sqrt(1.25f);
    for (int i = 0; i < RoundSegments; ++i)
    {
        const Vector3 r0 = Builder::Rim(i, -0.5f), r1 = Builder::Rim(i + 1, -0.5f);
        const Vector3 n0{r0.x * 2.0f * nr, ny, r0.z * 2.0f * nr};
        const Vector3 n1{r1.x * 2.0f * nr, ny, r1.z * 2.0f * nr};
        // The tip has no single normal, so each segment gets its own apex vertex with the average
        // of its two rim normals.
        const Vector3 nApex = (n0 + n1).Normalized();
        const std::uint32_t a = b.Vertex(r0, n0), c = b.Vertex(r1, n1), apex = b.Vertex({0, 0.5f, 0}, nApex);
        b.Triangle(a, apex, c);
    }
    b.Disc(-0.5f, false);
}

void BuildWedge(Builder& b)
{
    const float h = 0.5f;
    const Vector3 ridgeLeft{-h, h, 0}, ridgeRight{h, h, 0};
    b.Quad({-h, -h, -h}, ridgeLeft, ridgeRight, {h, -h, -h});   // sloping face towards -z
    b.Quad({h, -h, h}, ridgeRight, ridgeLeft, {-h, -h, h});     // sloping face towards +z
    b.Quad({-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}); // floor
    b.FlatTriangle({-h, -h, -h}, {-h, -h, h}, ridgeLeft);       // -x gable
    b.FlatTriangle({h, -h, h}, {h, -h, -h}, ridgeRight);        // +x gable
}
} // namespace

MeshData PrimitiveMesh::Build(MeshKind kind)
{
    MeshData data;
    Builder b(data);
    // A value outside the listed kinds matches no case and returns an empty mesh.
    switch (kind)
    {
    case MeshKind::Cube:
        BuildCube(b);
        break;
    case MeshKind::Sphere:
        BuildSphere(b, data);
        break;
    case MeshKind::Cylinder:
        BuildCylinder(b);
        break;
    case MeshKind::Cone:
        BuildCone(b);
        break;
    case MeshKind::Quad:
        b.Quad({-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0});
        break;
    case MeshKind::Wedge:
        BuildWedge(b);
        break;
    }
    return data;
}

std::string_view PrimitiveMesh::Name(MeshKind kind)
{
    switch (kind)
    {
    case MeshKind::Cube:
        return "Cube";
    case MeshKind::Sphere:
        return "Sphere";
    case MeshKind::Cylinder:
        return "Cylinder";
    case MeshKind::Cone:
        return "Cone";
    case MeshKind::Quad:
        return "Quad";
    case MeshKind::Wedge:
        return "Wedge";
    }
    return "Unknown";
}
} // namespace engine
