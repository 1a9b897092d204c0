/*
 * Moves its object so that a target group stays in view from a fixed angle. Each LateUpdate
 * derives the desired position from the group's centre and radius, then jumps there or eases
 * towards it, depending on damping. With no group or an empty one, the object stays where it is.
 */
#include "engine/render/CameraRig.h"

#include "engine/core/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneHost.h"

#include <algorithm>
#include <cmath>

namespace engine
{
float CameraRig::FramingDistance(float radius) const
{
    // Used when the object has no Camera component.
    float fieldOfView = 60.0f;
    float aspect = 1.0f;
    if (const Camera* camera = GetComponent<Camera>())
    {
        fieldOfView = camera->fieldOfView;
        aspect = camera->Aspect();
    }
    const float halfVertical = fieldOfView * 0.5f * 0.017453292f;
    // In a 9:16 portrait view, 30 degrees vertically leaves about 18 horizontally. A radius of 4
    // plus padding 1 then needs 5 / 0.309, about 16.2 units.
    const float halfHorizontal = std::atan(std::tan(halfVertical) * aspect);
    const float half = std::max(std::min(halfVertical, halfHorizontal), 1e-3f);
    // Sine rather than tangent, because the view's edge touches the sphere's side, not its middle
    // cross-section.
    const float distance = (radius + padding) / std::sin(half);
    // The inner max keeps the bounds in order, as std::clamp requires.
    return std::clamp(distance, minDistance, std::max(minDistance, maxDistance));
}

Vector3 CameraRig::DesiredPosition() const
{
    const TargetGroup* group = _group.Get();
    if (group == nullptr || group->IsEmpty())
    {
        return GetTransform().Position();
    }
    const Vector3 forward = Quaternion::Euler(angles) * Vector3::Forward();
    return group->Position() - forward * FramingDistance(group->Radius());
}

void CameraRig::Snap()
{
    GetTransform().SetPositionAndRotation(DesiredPosition(), Quaternion::Euler(angles));
}

void CameraRig::LateUpdate()
{
    const TargetGroup* group = _group.Get();
    if (group == nullptr || group->IsEmpty())
    {
        return;
    }
    if (damping <= 0.0f)
    {
        Snap();
        return;
    }
    const float dt = Host().DeltaTime();
    // Independent of the frame rate: after damping seconds about 63 % of the gap is closed,
    // however many frames that took.
    const float follow = 1.0f - std::exp(-dt / damping);
    Transform& transform = GetTransform();
    transform.SetPositionAndRotation(Vector3::LerpUnclamped(transform.Position(), DesiredPosition(), follow),
                                     Quaternion::Euler(angles));
}
} // namespace engine
