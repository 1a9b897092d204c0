#pragma once
// One finger on the screen during one frame, as the input phase reports it. Plain value, copied freely.

#include "engine/core/Vector3.h"

namespace engine
{
enum class TouchPhase
{
    // The finger went down in this frame.
    Began,
    // The finger is down and moved since the last frame.
    Moved,
    // The finger is down and stayed where it was.
    Stationary,
    // The finger was lifted in this frame; the touch is gone in the next one.
    Ended,
    // The platform took the finger away (focus loss, an incoming call); gone in the next frame.
    Cancelled,
};

struct Touch
{
    // Stable while the finger stays down; the mouse is finger 0. -1 marks "no touch".
    int fingerId = -1;
    // Pixels with (0, 0) at the bottom left of the screen, y up (the convention of Camera).
    Vector2 position;
    // Movement since the last frame, in pixels.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Cancelled;
};
} // namespace engine
