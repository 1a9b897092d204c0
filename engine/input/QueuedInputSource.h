#pragma once
// An input source that queues what it is told between frames. The desktop layer feeds it from the window's
// events (left mouse button as finger 0, real touches under their own ids); tests script it directly.
// Positions are pixels with (0, 0) at the bottom left: a window whose rows count from the top flips y first.
// Main thread only.

#include "engine/input/InputSource.h"

#include <vector>

namespace engine
{
class QueuedInputSource final : public InputSource
{
  public:
    // The finger id the mouse plays.
    static constexpr int MouseFingerId = 0;

    // fingers
    // A second Down for a finger already down is taken as a move; Move, Up and Cancel of a finger that is not
    // down are dropped, so a stray platform event cannot invent a touch.
    void FingerDown(int fingerId, Vector2 position);
    void FingerMove(int fingerId, Vector2 position);
    void FingerUp(int fingerId, Vector2 position);
    // Lifts the finger where it last was.
    void FingerUp(int fingerId);
    void FingerCancel(int fingerId);

    // the mouse as finger 0: press begins, motion while held moves, release ends; motion without a press is
    // ignored
    void MouseButtonDown(Vector2 position) { FingerDown(MouseFingerId, position); }
    void MouseMotion(Vector2 position) { FingerMove(MouseFingerId, position); }
    void MouseButtonUp(Vector2 position) { FingerUp(MouseFingerId, position); }
    // The window lost focus: every finger still down, the mouse included, is cancelled.
    void FocusLost();

    // keys
    // A key went down (platform key repeats are the caller's to drop).
    void KeyDown(KeyCode key) { _keys.push_back(key); }

    [[nodiscard]] bool IsFingerDown(int fingerId) const { return FindHeld(fingerId) != nullptr; }

    void Collect(std::vector<PointerEvent>& pointers, std::vector<KeyCode>& keysDown) override;

  private:
    struct Held
    {
        int fingerId = 0;
        Vector2 position;
    };
    [[nodiscard]] const Held* FindHeld(int fingerId) const;
    void Forget(int fingerId);

    std::vector<PointerEvent> _pointers;
    std::vector<KeyCode> _keys;
    std::vector<Held> _held;
};
} // namespace engine
