/*
 * Forwards static ray casts to the PhysicsWorld service of the current scene host, and reports no
 * hit when the host or the service is absent.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneHost.h"

namespace engine
{
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, bool includeTriggers)
{
    const SceneHost* host = SceneHost::Current();
    PhysicsWorld* physics = host != nullptr ? host->Service<PhysicsWorld>() : nullptr;
    return physics != nullptr && physics->Raycast(ray, hit, maxDistance, includeTriggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, bool includeTriggers)
{
    // The direction may have a length other than 1, as PhysicsWorld normalises it.
    return Raycast(Ray{origin, direction}, hit, maxDistance, includeTriggers);
}
} // namespace engine
