#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/world/World.h"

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
