#pragma once
// A small level scene for grid and train tests: bare templates (a collider per cell, no art), a temporary assets
// root holding the level files the test writes, and the save manager with a cipher key from the environment.

#include "game/grid/BaseGrid.h"
#include "game/grid/Coordinates.h"
#include "game/grid/GridManager.h"
#include "game/save_system/LevelGridData.h"
#include "game/train/TrainController.h"
#include "game/train/TrainGridMovement.h"
#include "game/train/WagonManager.h"
#include "tests/game/save_system/CipherKeyEnvironment.h"
#include "tests/support/LevelFixtures.h"
#include "tests/support/TestWorld.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace testing_support
{
class GridTestScene
{
  public:
    // templateCount block templates; the level's scene gets build index levelId.
    explicit GridTestScene(int templateCount = 2, bool withTrain = true);
    ~GridTestScene();

    void WriteLevel(const Velmora::LevelGridData& level) { WriteLevelFile(_assetsRoot, level); }
    // Registers scene levelId (SaveDataManager kept across loads, GridManager, train) and loads it: after this
    // the scene's first frame has run (build step 0).
    void Load(int levelId);
    // Writes a square ring level (see MakeRingLevel) as level 1, loads it and runs `frames` frames in all
    // (three finish the build).
    void LoadRingLevel(int size, int railRing, int frames = 3);

    [[nodiscard]] TestWorld& World() { return *_world; }
    [[nodiscard]] Velmora::GridManager& Grid() { return *Velmora::GridManager::Instance(); }
    [[nodiscard]] Velmora::BaseGrid* Cell(int x, int y) { return Grid().GetGridWithDict(x, y); }
    [[nodiscard]] Velmora::TrainController* Train() { return _train.Get(); }
    [[nodiscard]] Velmora::TrainGridMovement* Movement() { return _movement.Get(); }
    [[nodiscard]] Velmora::WagonManager* Wagons() { return _wagons.Get(); }
    [[nodiscard]] engine::Transform* ResourceWagon() { return _resourceWagon.Get(); }
    [[nodiscard]] const std::filesystem::path& AssetsRoot() const { return _assetsRoot; }

  private:
    std::filesystem::path _assetsRoot;
    CipherKeyEnvironment _key{std::string("Pq7&Lm3!Tv9@Hw2%")};
    std::unique_ptr<TestWorld> _world;
    int _templateCount = 2;
    bool _withTrain = true;
    engine::Ref<Velmora::TrainController> _train;
    engine::Ref<Velmora::TrainGridMovement> _movement;
    engine::Ref<Velmora::WagonManager> _wagons;
    engine::Ref<engine::Transform> _resourceWagon;
};
} // namespace testing_support
