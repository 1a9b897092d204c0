#pragma once
// The real level scenes over small fixture levels: a temporary assets root holding the repository's settings
// and a ring level for each of the three levels, the launch scene's persistent managers, then a level scene.

#include "game/grid/BaseGrid.h"
#include "game/grid/GridManager.h"
#include "game/save_system/LevelGridData.h"
#include "tests/game/save_system/CipherKeyEnvironment.h"
#include "tests/support/TestWorld.h"

#include <filesystem>
#include <memory>
#include <string>

namespace testing_support
{
// A square level of side 9: blocks "ore_0" on ring 0 and "ore_1" on ring 1, rails on ring 2, the sell house at
// (3, 4) and the wagon shop at (5, 4) inside the ring, the rest empty.
Velmora::LevelGridData MakeFixtureLevel(int levelId);

class LevelGameplayScene
{
  public:
    static constexpr int Side = 9;

    LevelGameplayScene();
    ~LevelGameplayScene();

    // Loads the launch scene for its persistent managers, then level scene `level` straight away, and steps
    // until the train has restored its wagons.
    void Load(int level = 2);

    [[nodiscard]] TestWorld& World() { return *_world; }
    [[nodiscard]] Velmora::BaseGrid* Cell(int x, int y)
    {
        return Velmora::GridManager::Instance()->GetGridWithDict(x, y);
    }
    // Empties the cell of its block (as if mined out long ago).
    void ClearCell(int x, int y);

  private:
    std::filesystem::path _assetsRoot;
    CipherKeyEnvironment _key{std::string("Pq7&Lm3!Tv9@Hw2%")};
    std::unique_ptr<TestWorld> _world;
};
} // namespace testing_support
