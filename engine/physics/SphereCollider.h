#pragma once
// Sphere collider: a ball around the centre, scaled by the largest of its object's world scale components.

#include "engine/physics/Collider.h"

namespace engine
{
class SphereCollider final : public Collider
{
  public:
    SphereCollider() : Collider(ColliderShape::Sphere) {}

    // In the object's local space.
    ColliderValue<float> radius{*this, 0.5f};
};
} // namespace engine
