/*
 * Converts between world space and the screen, and finds the main camera. Cameras enter the render
 * registry when enabled and leave it when disabled, so Main searches only enabled ones.
 * Projection, WorldToScreenPoint and ScreenPointToRay share the field of view and aspect, and have
 * to stay in step for picking to match the picture.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneHost.h"

#include <cmath>

namespace engine
{
Camera* Camera::Main()
{
    if (SceneHost::Current() == nullptr)
    {
        return nullptr;
    }
    const auto& cameras = RenderRegistry::Current().Cameras();
    for (Camera* camera : cameras)
    {
        if (camera->GetGameObject().CompareTag("MainCamera"))
        {
            return camera;
        }
    }
    // Without a tagged camera the registry's first entry wins; with no cameras the result is null.
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::OnEnable()
{
    RenderRegistry::Current().Add(*this);
}

void Camera::OnDisable()
{
    RenderRegistry::Current().Remove(*this);
}

Vector3 Camera::Forward() const
{
    return GetTransform().Forward();
}

Matrix4x4 Camera::ViewMatrix() const
{
    const Transform& t = GetTransform();
    const Quaternion inverse = Quaternion::Inverse(t.Rotation());
    // The TRS part undoes the camera's position and rotation, then the scale mirrors z. A point 5
    // units ahead ends up at z = -5.
    return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * Matrix4x4::TRS(inverse * -t.Position(), inverse, Vector3::One());
}

Matrix4x4 Camera::ProjectionMatrix() const
{
    return Matrix4x4::Perspective(fieldOfView, Aspect(), nearClipPlane, farClipPlane);
}

float Camera::Aspect() const
{
    const SceneHost& world = Host();
    return static_cast<float>(world.ScreenWidth()) / static_cast<float>(world.ScreenHeight());
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    const Transform& t = GetTransform();
    const Vector3 local = Quaternion::Inverse(t.Rotation()) * (world - t.Position());
    // The factor converts degrees to radians. At 60 degrees this is about 0.577, so a point 10
    // ahead and 5.77 up lands on the top edge.
    const float tanHalf = std::tan(fieldOfView * 0.5f * 0.017453292f);
    const float depth = local.z;
    // Avoids dividing by zero in the camera's own plane. The z returned is still the unmodified
    // depth.
    const float safeDepth = std::fabs(depth) < 1e-6f ? 1e-6f : depth;
    const float ndcX = local.x / (safeDepth * tanHalf * Aspect());
    const float ndcY = local.y / (safeDepth * tanHalf);
    const SceneHost& w = Host();
    return {(ndcX * 0.5f + 0.5f) * static_cast<float>(w.ScreenWidth()),
            (ndcY * 0.5f + 0.5f) * static_cast<float>(w.ScreenHeight()), depth};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const
{
    const SceneHost& w = Host();
    const float ndcX = screen.x / static_cast<float>(w.ScreenWidth()) * 2.0f - 1.0f;
    const float ndcY = screen.y / static_cast<float>(w.ScreenHeight()) * 2.0f - 1.0f;
    const float tanHalf = std::tan(fieldOfView * 0.5f * 0.017453292f);
    // Reverses WorldToScreenPoint at depth 1 and ignores screen.z. The screen centre gives (0, 0,
    // 1), the forward direction.
    const Vector3 local{ndcX * tanHalf * Aspect(), ndcY * tanHalf, 1.0f};
    const Transform& t = GetTransform();
    return Ray{t.Position(), (t.Rotation() * local).Normalized()};
}
} // namespace engine
