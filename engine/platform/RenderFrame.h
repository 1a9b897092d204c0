#pragma once
// What the renderer draws in one frame, gathered from the world's render data: the camera, the light, the
// instances of each primitive mesh, the highlight outlines and the particles. Plain data, no GL.

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/Matrix4x4.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderRegistry.h"

#include <array>
#include <vector>

namespace engine
{
struct MeshInstance
{
    Matrix4x4 model;
    // May exceed 1 (the hit flash); the shader does not clamp before lighting.
    Color color;
    // A gentle shift of the colour that tells neighbours of one material apart: x brightens (+) or darkens (-),
    // y warms (+) or cools (-), each by that share; zero draws the colour as it is.
    Vector2 tint;
};

struct RenderFrame
{
    // camera
    Matrix4x4 view;
    Matrix4x4 projection;
    Vector3 cameraRight = Vector3::Right();
    Vector3 cameraUp = Vector3::Up();
    Color clearColor = Color::FromRgb(0x9FD8F0);

    // light: a directional light (direction towards the light) and a soft sky/ground ambient
    Vector3 lightDirection = Vector3{-0.35f, 0.85f, -0.4f}.Normalized();
    Color lightColor{0.64f, 0.62f, 0.58f, 1.0f};
    Color ambientSky{0.5f, 0.53f, 0.6f, 1.0f};
    Color ambientGround{0.34f, 0.32f, 0.3f, 1.0f};

    std::array<std::vector<MeshInstance>, MeshKindCount> meshes;
    // Highlight outlines: slightly enlarged shells drawn unlit behind the object.
    std::array<std::vector<MeshInstance>, MeshKindCount> outlines;
    std::vector<ParticleItem> particles;

    void ClearInstances()
    {
        for (auto& list : meshes)
        {
            list.clear();
        }
        for (auto& list : outlines)
        {
            list.clear();
        }
        particles.clear();
    }
    [[nodiscard]] std::size_t MeshInstanceCount() const
    {
        std::size_t count = 0;
        for (const auto& list : meshes)
        {
            count += list.size();
        }
        return count;
    }
    void Add(MeshKind kind, const Matrix4x4& model, Color color, Vector2 tint = {})
    {
        meshes[static_cast<std::size_t>(kind)].push_back({model, color, tint});
    }
};
} // namespace engine
