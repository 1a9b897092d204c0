#pragma once
// The rail-grid prototype's scene, apart from the game's own flow: a square grid with a loop of rail, its grid
// controller, the train on its start node with the wagon template, and a camera over the grid.

namespace engine
{
class World;
}

namespace content
{
class PrototypeScene
{
  public:
    static constexpr int BuildIndex = 100;
    static constexpr const char* Name = "RailGridPrototype";
    static constexpr int Width = 10;
    static constexpr int Depth = 8;
    static constexpr float NodeRadius = 0.5f;
    // The loop runs round the rectangle from (1, 1) to (8, 6); the train starts on its west side facing north.
    static constexpr int LoopMin = 1;
    static constexpr int LoopMaxX = 8;
    static constexpr int LoopMaxY = 6;
    static constexpr int StartX = 1;
    static constexpr int StartY = 2;

    // Builds the scene's objects in the world being loaded.
    static void Build(engine::World& world);
    // Whether node (x, y) of the scene's grid is rail.
    [[nodiscard]] static bool IsRail(int x, int y);
};
} // namespace content
