#pragma once
// Box collider: a box of the given size around the centre, turned and scaled with its object.

#include "engine/core/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine
{
class BoxCollider final : public Collider
{
  public:
    BoxCollider() : Collider(ColliderShape::Box) {}

    // Edge lengths in the object's local space.
    ColliderValue<Vector3> size{*this, Vector3::One()};
};
} // namespace engine
