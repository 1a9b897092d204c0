#pragma once
// Touches and keys of the current frame. The world owns one Input and calls BeginFrame in the input phase;
// everything read here stays the same for the rest of that frame.
//
// Touch phases: a finger shows Began in the frame it went down, then Moved or Stationary each frame while it
// stays down, then Ended (lifted) or Cancelled (taken away by the platform) for one frame; in the frame after
// that it is gone. Every touch shows Began for a whole frame: when a finger goes down and up again between two
// frames, the lift is held back to the next frame, so a quick tap is never lost.

#include "engine/input/InputSource.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <memory>
#include <vector>

namespace engine
{
class Input
{
  public:
    // Replaces the source; touches of the old one end as they were (cancelled in the next frame).
    void SetSource(std::shared_ptr<InputSource> source);
    [[nodiscard]] const std::shared_ptr<InputSource>& Source() const { return _source; }

    // The input phase of a frame: takes this frame's touches and keys from the source.
    void BeginFrame();

    // touches, in the order their fingers went down
    [[nodiscard]] int TouchCount() const { return static_cast<int>(_touches.size()); }
    // An index outside 0 .. TouchCount() - 1 logs an error and gives a touch with finger id -1.
    [[nodiscard]] Touch GetTouch(int index) const;
    [[nodiscard]] const std::vector<Touch>& Touches() const { return _touches; }
    // The touch of a finger in this frame, or nullptr when that finger is not on the screen.
    [[nodiscard]] const Touch* FindTouch(int fingerId) const;

    // keys
    // True in the frame in which the key went down.
    [[nodiscard]] bool GetKeyDown(KeyCode key) const;

  private:
    void Apply(const PointerEvent& event, std::vector<int>& heldBack, std::vector<PointerEvent>& deferred);
    static void MoveTo(Touch& touch, Vector2 position);
    [[nodiscard]] Touch* Find(int fingerId);

    std::shared_ptr<InputSource> _source;
    std::vector<Touch> _touches;
    // Events held back to the next frame so that each touch shows every phase.
    std::vector<PointerEvent> _deferred;
    std::vector<KeyCode> _keysDown;
    std::vector<PointerEvent> _scratch;
};
} // namespace engine
