#pragma once
// A ray with an origin and a unit direction.

#include "engine/core/Vector3.h"

namespace engine
{
struct Ray
{
    Vector3 origin;
    Vector3 direction = Vector3::Forward();

    [[nodiscard]] constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};
} // namespace engine
