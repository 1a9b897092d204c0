#pragma once
// What the renderer draws in one frame, gathered from the world's render data: the camera, the light, the
// instances of each primitive mesh, the highlight outlines and the particles. Plain data, no GL.

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/platform/Matrix4.h"
#include "engine/platform/PrimitiveGeometry.h"

#include <array>
#include <vector>

namespace engine
{
struct MeshInstance
{
    Matrix4 model;
    Color color;
};

struct ParticleInstance
{
    Vector3 position;
    float size = 0.1f;
    Color color;
};

struct RenderFrame
{
    // camera
    Matrix4 view;
    Matrix4 projection;
    Vector3 cameraRight = Vector3::Right();
    Vector3 cameraUp = Vector3::Up();
    Color clearColor = Color::FromRgb(0x9FD8F0);

    // light: a directional light (direction towards the light) and a soft sky/ground ambient
    Vector3 lightDirection = Vector3{-0.35f, 0.85f, -0.4f}.Normalized();
    Color lightColor{0.72f, 0.7f, 0.66f, 1.0f};
    Color ambientSky{0.55f, 0.58f, 0.64f, 1.0f};
    Color ambientGround{0.38f, 0.36f, 0.34f, 1.0f};

    std::array<std::vector<MeshInstance>, MeshShapeCount> meshes;
    // Highlight outlines: slightly enlarged shells drawn unlit behind the object.
    std::array<std::vector<MeshInstance>, MeshShapeCount> outlines;
    std::vector<ParticleInstance> particles;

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
};
} // namespace engine
