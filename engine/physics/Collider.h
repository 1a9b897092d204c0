#pragma once
// Base of the box and sphere colliders: a shape on its object that takes part in trigger contacts and ray casts
// while the component is enabled and its object active (it joins the physics world in OnEnable and leaves it
// in OnDisable, so disabling, deactivating or destroying ends its contacts without an exit).

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace engine
{
class Collider;
class Rigidbody;

// A shape value of a collider (centre, size, radius): reads as the value; assigning one tells the physics world to
// refresh that collider's shape, so colliders that stand still are never checked.
template <class T> class ColliderValue
{
  public:
    ColliderValue(Collider& owner, T value) : _owner(&owner), _value(value) {}
    ColliderValue(const ColliderValue&) = delete;
    ColliderValue& operator=(const ColliderValue&) = delete;

    ColliderValue& operator=(const T& value);
    operator const T&() const { return _value; }
    [[nodiscard]] const T& Get() const { return _value; }

  private:
    Collider* _owner;
    T _value;
};

enum class ColliderShape : std::uint8_t
{
    Box,
    Sphere,
};

class Collider : public Component
{
  public:
    // Centre of the shape in the object's local space.
    ColliderValue<Vector3> center{*this, Vector3{}};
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
    template <class T> friend class ColliderValue;
    static constexpr std::uint32_t NoProxy = 0xFFFFFFFFu;

    void ShapeChanged();

    ColliderShape _shape;
    std::uint32_t _proxy = NoProxy;
};

template <class T> ColliderValue<T>& ColliderValue<T>::operator=(const T& value)
{
    _value = value;
    _owner->ShapeChanged();
    return *this;
}
} // namespace engine
