#pragma once
// Scripted touches and keys for headless tests: installs a queued source on the world's Input, and the test
// presses, moves and lifts fingers and presses keys between frames.

#include "engine/core/Vector3.h"
#include "engine/input/KeyCode.h"
#include "engine/input/QueuedInputSource.h"

#include <memory>

namespace engine
{
class World;
}

namespace testing_support
{
class TestWorld;

class ScriptedInput
{
  public:
    explicit ScriptedInput(engine::World& world);
    explicit ScriptedInput(TestWorld& world);

    void Press(int fingerId, engine::Vector2 position) { _source->FingerDown(fingerId, position); }
    void Move(int fingerId, engine::Vector2 position) { _source->FingerMove(fingerId, position); }
    // Lifts the finger where it last was, or at the given point.
    void Release(int fingerId) { _source->FingerUp(fingerId); }
    void Release(int fingerId, engine::Vector2 position) { _source->FingerUp(fingerId, position); }
    void Cancel(int fingerId) { _source->FingerCancel(fingerId); }
    void PressKey(engine::KeyCode key) { _source->KeyDown(key); }

    // Press, one frame, release, one frame: the whole tap of a finger at one point.
    void Tap(TestWorld& world, engine::Vector2 position, int fingerId = 0);

    [[nodiscard]] engine::QueuedInputSource& Source() { return *_source; }

  private:
    std::shared_ptr<engine::QueuedInputSource> _source = std::make_shared<engine::QueuedInputSource>();
};
} // namespace testing_support
