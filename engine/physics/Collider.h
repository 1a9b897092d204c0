#pragma once
// Base of the box and sphere colliders: a shape on its object that takes part in trigger contacts and ray casts
// while the component is enabled and its object active (it joins the physics world in OnEnable and leaves it
// in OnDisable, so disabling, deactivating or destroying ends its contacts without an exit).

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace engine
{
class Rigidbody;

enum class ColliderShape : std::uint8_t
{
    Box,
    Sphere,
};

class Collider : public Component
{
  public:
    // Centre of the shape in the object's local space.
    Vector3 center;
    // A trigger reports contacts to both objects' components; ray casts leave triggers out unless asked.
    bool isTrigger = false;

    [[nodiscard]] ColliderShape Shape() const { return _shape; }
    // The body that moves this collider: a Rigidbody on its object or on the nearest parent that has one.
    [[nodiscard]] Rigidbody* AttachedRigidbody() const;
    // True while the collider takes part in the physics world.
    [[nodiscard]] bool IsRegistered() const { return _proxy != NoProxy; }

    void OnEnable() override;
    void OnDisable() override;

  protected:
    explicit Collider(ColliderShape shape) : _shape(shape) {}

  private:
    friend class PhysicsWorld;
    static constexpr std::uint32_t NoProxy = 0xFFFFFFFFu;

    ColliderShape _shape;
    std::uint32_t _proxy = NoProxy;
};
} // namespace engine
