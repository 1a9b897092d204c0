#pragma once
// Every scene of the game, registered on a world by build index; the program starts at the launch scene.

namespace engine
{
class World;
}

namespace content
{
void RegisterScenes(engine::World& world);
} // namespace content
