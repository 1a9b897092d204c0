#pragma once
// Where touches and keys come from: the desktop window, or a script in tests. The world's Input owns a shared
// reference to one source and drains it once per frame, in the input phase.

#include "engine/core/Vector3.h"
#include "engine/input/KeyCode.h"

#include <vector>

namespace engine
{
struct PointerEvent
{
    enum class Kind
    {
        Down,
        Move,
        Up,
        Cancel,
    };

    Kind kind = Kind::Down;
    int fingerId = 0;
    // Pixels, (0, 0) at the bottom left, y up. Ignored for Cancel.
    Vector2 position;
};

class InputSource
{
  public:
    virtual ~InputSource() = default;

    // Appends everything that happened since the last call, in the order it happened, and forgets it.
    virtual void Collect(std::vector<PointerEvent>& pointers, std::vector<KeyCode>& keysDown) = 0;
};
} // namespace engine
