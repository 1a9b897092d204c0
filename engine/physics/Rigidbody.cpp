/*
 * Enabling or disabling a body only flags the physics world through BodiesChanged; no list is
 * updated here.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneHost.h"

namespace engine
{
void Rigidbody::OnEnable()
{
    Host().Service<PhysicsWorld>()->BodiesChanged();
}

void Rigidbody::OnDisable()
{
    Host().Service<PhysicsWorld>()->BodiesChanged();
}
} // namespace engine
