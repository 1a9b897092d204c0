#pragma once
// Static facade for game code: ray casts against the current world's colliders.

#include "engine/core/Ray.h"
#include "engine/core/Vector3.h"
#include "engine/physics/RaycastHit.h"

#include <limits>

namespace engine
{
struct Physics
{
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // First collider along the ray within maxDistance; triggers count only with includeTriggers. False (and
    // the hit left as it was) when nothing is hit or no world is current.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity, bool includeTriggers = false);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Infinity,
                        bool includeTriggers = false);
};
} // namespace engine
