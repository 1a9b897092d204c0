#pragma once
// The level scenes 1-3: the game manager, the grid manager with every cell and occupant template, the train
// with its wagons, and the camera rig that frames the train.

#include "content/LevelShapes.h"

namespace engine
{
class World;
}

namespace content
{
struct LevelScene
{
    static constexpr int FirstLevel = 1;
    static constexpr int LastLevel = 3;

    // Builds level scene `level` in the world being loaded.
    static void Build(engine::World& world, int level);
    // The same with a shape of its own (a larger grid for measurements); the grid comes from the level's file.
    static void Build(engine::World& world, const LevelShape& shape);
    // Cells along each side of the level's square grid.
    [[nodiscard]] static int GridSide(int level);
    // Number of block rings (and block templates) of each level.
    [[nodiscard]] static int BlockRings(int level);
};
} // namespace content
