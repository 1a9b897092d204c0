#pragma once
// A demo scene that exercises every facility of the desktop front end (run with --demo): about 4,000 instanced
// cubes of a low-poly island, flashes, an outline, particles, bars on world-space canvases, the camera rig, and a
// busy interface of about 200 elements.

namespace engine
{
class World;
}

namespace app
{
// Registers the demo as scene 0.
void RegisterDemoScene(engine::World& world);
} // namespace app
