#pragma once
// Implemented by a scene component (beside or above a collider) that wants taps: a finger that goes down and up
// over the object, with no interface element in front of it, calls OnTap once on release. The hit is found by
// the picker the interface system is given (a ray from the main camera through the screen point).

#include "engine/ui/PointerInfo.h"

namespace engine
{
class ITapHandler
{
  public:
    virtual ~ITapHandler() = default;
    virtual void OnTap(const PointerInfo& pointer) = 0;
};
} // namespace engine
