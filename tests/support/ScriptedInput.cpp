/*
 * Feeds a world's input from a queue the test fills and plays whole taps through it.
 */
#include "tests/support/ScriptedInput.h"

#include "engine/input/Input.h"
#include "engine/world/World.h"
#include "tests/support/TestWorld.h"

namespace testing_support
{
ScriptedInput::ScriptedInput(engine::World& world)
{
    world.GetInput().SetSource(_source);
}

ScriptedInput::ScriptedInput(TestWorld& world) : ScriptedInput(world.World()) {}

void ScriptedInput::Tap(TestWorld& world, engine::Vector2 position, int fingerId)
{
    Press(fingerId, position);
    // The press needs a frame of its own before the lift is queued.
    world.Step();
    Release(fingerId, position);
    world.Step();
}
} // namespace testing_support
