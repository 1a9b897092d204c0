#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/world/World.h"

namespace engine
{
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, bool includeTriggers)
{
    World* world = World::Current();
    return world != nullptr && world->Physics().Raycast(ray, hit, maxDistance, includeTriggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, bool includeTriggers)
{
    return Raycast(Ray{origin, direction}, hit, maxDistance, includeTriggers);
}
} // namespace engine
