#pragma once
// What a ray cast reports about the first collider it hits. The collider pointer is borrowed for the caller's
// current call; keep a Ref<Collider> to hold on to it.

#include "engine/core/Vector3.h"

namespace engine
{
class Collider;

struct RaycastHit
{
    Vector3 point;
    float distance = 0.0f;
    Collider* collider = nullptr;
};
} // namespace engine
