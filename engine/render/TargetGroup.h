#pragma once
// A weighted group of transforms that a CameraRig frames. Position is the weight-averaged member position;
// radius encloses every member's sphere, each sphere's radius scaled by its weight over the largest weight.
// Members whose transform is gone and members of weight 0 are left out of both.

#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <vector>

namespace engine
{
class TargetGroup final : public Component
{
  public:
    struct Target
    {
        Ref<Transform> target;
        float weight = 1.0f;
        float radius = 1.0f;
    };

    // Adds a member; a transform already in the group keeps its place and takes the new weight and radius.
    void AddMember(Transform* target, float weight, float radius);
    // Removes a member; a transform not in the group is ignored.
    void RemoveMember(const Transform* target);
    // Index of the member, or -1.
    [[nodiscard]] int FindMember(const Transform* target) const;
    [[nodiscard]] const std::vector<Target>& Targets() const { return _targets; }
    // No live member with a positive weight: there is nothing to frame.
    [[nodiscard]] bool IsEmpty() const;

    // The group's centre; the group object's own position when empty.
    [[nodiscard]] Vector3 Position() const;
    // Radius of the sphere around Position that holds every member's scaled sphere; 0 when empty.
    [[nodiscard]] float Radius() const;

  private:
    std::vector<Target> _targets;
};
} // namespace engine
