#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/world/World.h"

namespace engine
{
void Rigidbody::OnEnable()
{
    GetWorld().Physics().BodiesChanged();
}

void Rigidbody::OnDisable()
{
    GetWorld().Physics().BodiesChanged();
}
} // namespace engine
