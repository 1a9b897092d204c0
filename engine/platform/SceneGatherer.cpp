#include "engine/platform/SceneGatherer.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/world/World.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace engine
{
namespace
{
// The six planes of a view-projection's frustum as (a, b, c, d): a point p is inside when a·p + d >= 0 for all.
using Plane = std::array<float, 4>;

std::array<Plane, 6> FrustumPlanes(const Matrix4x4& m)
{
    std::array<Plane, 6> planes{};
    for (int i = 0; i < 3; ++i)
    {
        for (int side = 0; side < 2; ++side)
        {
            Plane& plane = planes[static_cast<std::size_t>(i * 2 + side)];
            const float sign = side == 0 ? 1.0f : -1.0f;
            for (int column = 0; column < 4; ++column)
            {
                plane[static_cast<std::size_t>(column)] = m.At(3, column) + sign * m.At(i, column);
            }
            const float length = std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
            if (length > 0.0f)
            {
                for (float& value : plane)
                {
                    value /= length;
                }
            }
        }
    }
    return planes;
}

float ColumnLength(const Matrix4x4& m, int column)
{
    const float x = m.At(0, column);
    const float y = m.At(1, column);
    const float z = m.At(2, column);
    return std::sqrt(x * x + y * y + z * z);
}

// How far the per-object tint moves a colour: brightness, then warmth.
constexpr float TintBrightness = 0.06f;
constexpr float TintWarmth = 0.025f;

// A tint fixed for the life of a renderer (taken from its serial), so each block of a ring has a shade of its own
// that never flickers as the scene changes around it.
Vector2 TintOf(ObjectId renderer)
{
    std::uint64_t z = renderer.serial + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    const auto unit = [](std::uint64_t bits) { return static_cast<float>(bits & 0xFFFF) / 32767.5f - 1.0f; };
    return {unit(z) * TintBrightness, unit(z >> 16) * TintWarmth};
}

// Every primitive fits the unit cube, so half its diagonal bounds it in local space.
constexpr float UnitCubeRadius = 0.8660254f;

// The camera-less view: from behind and above the origin, as a new scene's camera would stand.
Matrix4x4 DefaultView()
{
    const Vector3 position{0.0f, 10.0f, -10.0f};
    const Quaternion inverse = Quaternion::Inverse(Quaternion::Euler(45.0f, 0.0f, 0.0f));
    return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * Matrix4x4::TRS(inverse * -position, inverse, Vector3::One());
}
} // namespace

void SceneGatherer::Gather(World& world, RenderFrame& frame, int width, int height)
{
    (void)world;
    frame.ClearInstances();
    const float aspect = static_cast<float>(width) / static_cast<float>(height > 0 ? height : 1);
    if (const Camera* camera = Camera::Main())
    {
        const Transform& t = camera->GetTransform();
        frame.view = camera->ViewMatrix();
        frame.projection =
            Matrix4x4::Perspective(camera->fieldOfView, aspect, camera->nearClipPlane, camera->farClipPlane);
        frame.cameraRight = t.Right();
        frame.cameraUp = t.Up();
        frame.clearColor = camera->backgroundColor;
    }
    else
    {
        frame.view = DefaultView();
        frame.projection = Matrix4x4::Perspective(60.0f, aspect, 0.3f, 1000.0f);
    }

    const RenderRegistry& registry = RenderRegistry::Current();
    registry.CollectRenderers(_items);
    const std::array<Plane, 6> planes = FrustumPlanes(frame.projection * frame.view);
    _registered = static_cast<int>(_items.size());
    _visible = 0;
    for (const RenderItem& item : _items)
    {
        const float scale =
            std::max({ColumnLength(item.world, 0), ColumnLength(item.world, 1), ColumnLength(item.world, 2)});
        const Vector3 centre = item.world.GetPosition();
        const float radius = scale * UnitCubeRadius + std::max(item.outlineWidth, 0.0f);
        const bool inside = std::all_of(planes.begin(), planes.end(), [&](const Plane& p) {
            return p[0] * centre.x + p[1] * centre.y + p[2] * centre.z + p[3] >= -radius;
        });
        if (!inside)
        {
            continue;
        }
        ++_visible;
        frame.Add(item.mesh, item.world, item.DrawColor(), TintOf(item.renderer));
        if (item.outlineWidth > 0.0f)
        {
            // The shell grows by the outline width on every side, whatever the object's own scale.
            Vector3 grow;
            float* axes[] = {&grow.x, &grow.y, &grow.z};
            for (int axis = 0; axis < 3; ++axis)
            {
                const float length = ColumnLength(item.world, axis);
                *axes[axis] = length > 1e-6f ? 1.0f + 2.0f * item.outlineWidth / length : 1.0f;
            }
            frame.outlines[static_cast<std::size_t>(item.mesh)].push_back(
                {item.world * Matrix4x4::Scale(grow), item.outlineColor, {}});
        }
    }
    registry.CollectParticles(frame.particles);
}
} // namespace engine
