#pragma once
// The shapes a MeshRenderer can show, and their triangle geometry for the renderer to upload once per kind.
// Every shape fits the unit cube centred on the origin (cube, sphere of diameter 1, cylinder and cone of height
// 1 and diameter 1, the quad 1 × 1 in the x-y plane facing -z, the wedge a roof with its ridge along x at the top).
// Triangles wind so that cross(b - a, c - a) points out of the shape, along the vertex normals.

#include "engine/core/Vector3.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine
{
enum class MeshKind : std::uint8_t
{
    Cube,
    Sphere,
    Cylinder,
    Cone,
    Quad,
    Wedge,
};

inline constexpr int MeshKindCount = 6;

struct MeshVertex
{
    Vector3 position;
    Vector3 normal;
};

struct MeshData
{
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

class PrimitiveMesh
{
  public:
    [[nodiscard]] static MeshData Build(MeshKind kind);
    [[nodiscard]] static std::string_view Name(MeshKind kind);
};
} // namespace engine
