#pragma once
// Level records and temporary assets roots for the tests that build levels from files of their own (the grid
// tests' scene and the level-gameplay scene).

#include "game/grid/Coordinates.h"
#include "game/save_system/LevelGridData.h"

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support
{
// A square level of the given size: blocks of template r on rings r < railRing (ids "ore_<r>"), rails on
// railRing, houses at (k + 1, N / 2) and (N - k - 2, N / 2), the rest empty; cells column by column.
Velmora::LevelGridData MakeRingLevel(int levelId, int size, int railRing);
// A level with rails on the given cells only (not repaired: level files are used as they are).
Velmora::LevelGridData MakeRailLevel(int levelId, int width, int height,
                                     const std::vector<Velmora::Coordinates>& rails);
// Writes the record as a level file (member-name keys) under the assets root.
void WriteLevelFile(const std::filesystem::path& assetsRoot, const Velmora::LevelGridData& level);
// A new, empty assets root with its LevelData folder, unique to this process and call:
// <temp>/velmora-<kind>-<pid>-<n>.
std::filesystem::path MakeTemporaryAssetsRoot(const std::string& kind);
} // namespace testing_support
