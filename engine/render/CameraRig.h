#pragma once
// Frames a TargetGroup from a fixed angle: the object (normally the camera's) looks along the fixed rotation at
// the group's centre, from the distance at which the group's sphere fits the camera's narrower field of view.
// Updated in LateUpdate, after the frame's movement.

#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/render/TargetGroup.h"
#include "engine/scene/Component.h"

namespace engine
{
class CameraRig final : public Component
{
  public:
    Vector3 angles{50.0f, 0.0f, 0.0f}; // Euler degrees of the fixed view direction
    float padding = 1.0f;              // world units kept free around the group's sphere
    float minDistance = 8.0f;
    float maxDistance = 80.0f;
    // Time constant of the follow in seconds (game time); 0 places the camera exactly every frame.
    float damping = 0.0f;

    void SetTargetGroup(TargetGroup* group) { _group = group; }
    [[nodiscard]] TargetGroup* GetTargetGroup() const { return _group.Get(); }

    // Where the rig puts its object for the group as it stands now.
    [[nodiscard]] Vector3 DesiredPosition() const;
    // Jumps to the desired placement at once, ignoring damping.
    void Snap();

    void LateUpdate() override;

  private:
    [[nodiscard]] float FramingDistance(float radius) const;

    Ref<TargetGroup> _group;
};
} // namespace engine
