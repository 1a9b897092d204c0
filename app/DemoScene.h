#pragma once
// A demo scene that exercises the desktop front end until the game's own scenes arrive: a camera over a
// field of instanced cubes and a busy interface.

namespace engine
{
class World;
}

namespace app
{
// Registers the demo as scene 0.
void RegisterDemoScene(engine::World& world);
} // namespace app
