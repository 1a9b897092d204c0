#pragma once
// The launch scene (build index 0): the home of the persistent managers, which wake here before anything reads
// them and then live across every scene change.

namespace engine
{
class World;
}

namespace content
{
class LaunchScene
{
  public:
    static constexpr int BuildIndex = 0;
    static constexpr const char* Name = "Launch";

    // Builds the scene's objects in the world being loaded.
    static void Build(engine::World& world);
};
} // namespace content
