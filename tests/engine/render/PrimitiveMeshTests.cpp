/*
 * Builds each primitive shape and checks its vertices and triangles for size, unit normals and
 * outward winding.
 */
#include "engine/render/PrimitiveMesh.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using engine::MeshKind;
using engine::PrimitiveMesh;
using engine::Vector3;

// Every triangle must face the way its vertex normals point (outwards), and stay inside the unit cube.
TEST(PrimitiveMesh, EveryShapeWindsOutwardsInsideTheUnitCube)
{
    // The cast needs the MeshKind values to run from 0 without gaps. A failed ASSERT ends the
    // whole test, so later shapes are then not checked.
    for (int k = 0; k < engine::MeshKindCount; ++k)
    {
        const auto kind = static_cast<MeshKind>(k);
        SCOPED_TRACE(std::string(PrimitiveMesh::Name(kind)));
        const engine::MeshData mesh = PrimitiveMesh::Build(kind);
        ASSERT_FALSE(mesh.indices.empty());
        ASSERT_EQ(mesh.indices.size() % 3, 0u);
        for (const auto& v : mesh.vertices)
        {
            EXPECT_LE(std::fabs(v.position.x), 0.5f + 1e-5f);
            EXPECT_LE(std::fabs(v.position.y), 0.5f + 1e-5f);
            EXPECT_LE(std::fabs(v.position.z), 0.5f + 1e-5f);
            EXPECT_NEAR(v.normal.Magnitude(), 1.0f, 1e-4f);
        }
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
        {
            ASSERT_LT(mesh.indices[i + 2], mesh.vertices.size());
            const auto& a = mesh.vertices[mesh.indices[i]];
            const auto& b = mesh.vertices[mesh.indices[i + 1]];
            const auto& c = mesh.vertices[mesh.indices[i + 2]];
            // The cross product follows the winding order, and its length is twice the triangle's
            // area, so zero means a collapsed triangle.
            const Vector3 face = Vector3::Cross(b.position - a.position, c.position - a.position);
            ASSERT_GT(face.SqrMagnitude(), 0.0f) << "degenerate triangle at " << i;
            // Only the sign of the dot product counts, so the sum needs no normalising. Three
            // normals of (0, 1, 0) add up to (0, 3, 0), and swapping two indices would turn the
            // result negative.
            const Vector3 normal = a.normal + b.normal + c.normal;
            EXPECT_GT(Vector3::Dot(face, normal), 0.0f) << "triangle " << i / 3 << " winds inwards";
        }
    }
}
} // namespace
