#pragma once
// The finger behind an interface or scene tap: its id and where it is, in screen pixels.

#include "engine/core/Vector3.h"

namespace engine
{
struct PointerInfo
{
    int fingerId = 0;
    Vector2 position;
};
} // namespace engine
