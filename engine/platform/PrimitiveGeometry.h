#pragma once
// Vertex data of the primitive meshes the renderer draws (cube, sphere, cylinder, capsule, plane, quad).
// Sizes follow the usual primitives: unit cube, sphere of diameter 1, cylinder and capsule 2 high and 1 wide,
// plane 10 x 10 on the ground, quad 1 x 1 facing -z. Triangles wind counter-clockwise seen from outside in
// the engine's axes.

#include <cstdint>
#include <vector>

namespace engine
{
enum class MeshShape
{
    Cube,
    Sphere,
    Cylinder,
    Capsule,
    Plane,
    Quad,
};

inline constexpr int MeshShapeCount = 6;

struct GeometryVertex
{
    float px = 0.0f;
    float py = 0.0f;
    float pz = 0.0f;
    float nx = 0.0f;
    float ny = 0.0f;
    float nz = 0.0f;
};

struct Geometry
{
    std::vector<GeometryVertex> vertices;
    std::vector<std::uint32_t> indices;
};

[[nodiscard]] Geometry BuildGeometry(MeshShape shape);
} // namespace engine
