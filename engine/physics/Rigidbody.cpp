#include "engine/physics/Rigidbody.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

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
