#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine
{
Rigidbody* Collider::AttachedRigidbody() const
{
    return GetComponentInParent<Rigidbody>();
}

void Collider::OnEnable()
{
    GetWorld().Physics().Register(*this);
}

void Collider::OnDisable()
{
    GetWorld().Physics().Unregister(*this);
}
} // namespace engine
