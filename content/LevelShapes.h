#pragma once
// The shape of each level: its square grid and the ring its track runs on (the rings outside it hold blocks, one
// template per ring). tools/make-levels reads this table to write assets/LevelData, so these numbers live here only;
// keep one level a line, as {level, grid side, block rings}.

namespace content
{
struct LevelShape
{
    int level = 0;
    int gridSide = 0;
    int blockRings = 0;
};

inline constexpr LevelShape LevelShapes[] = {
    {1, 43, 16},
    {2, 37, 12},
    {3, 39, 14},
};
} // namespace content
