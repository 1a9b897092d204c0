/*
 * Builds a temporary assets root from the copied settings and three generated ring levels, creates
 * a test world on it and registers the scenes there. Load steps the launch scene before the
 * requested level, because the level relies on the managers left by the first one.
 */
#include "tests/content/LevelGameplayScene.h"

#include "content/LaunchScene.h"
#include "content/Scenes.h"
#include "game/train/TrainController.h"
#include "tests/support/LevelFixtures.h"

namespace testing_support
{
using namespace Velmora;

LevelGridData MakeFixtureLevel(int levelId)
{
    return MakeRingLevel(levelId, LevelGameplayScene::Side, 2);
}

namespace
{
std::filesystem::path MakeAssetsRoot()
{
    auto path = MakeTemporaryAssetsRoot("gameplay");
    std::filesystem::copy_file(std::filesystem::path(VELMORA_SOURCE_DIR) / "assets" / "settings.json",
                               path / "settings.json");
    for (int level = 1; level <= 3; ++level)
    {
        WriteLevelFile(path, MakeFixtureLevel(level));
    }
    return path;
}
} // namespace

LevelGameplayScene::LevelGameplayScene() : _assetsRoot(MakeAssetsRoot())
{
    TestWorldOptions options;
    options.assetsRoot = _assetsRoot;
    _world = std::make_unique<TestWorld>(options);
    content::RegisterScenes(_world->World());
}

LevelGameplayScene::~LevelGameplayScene()
{
    // The world is released before its assets directory is deleted. The error code overload makes
    // a failed removal silent instead of throwing from the destructor.
    _world.reset();
    std::error_code ignored;
    std::filesystem::remove_all(_assetsRoot, ignored);
}

void LevelGameplayScene::Load(int level)
{
    _world->LoadAndStep(content::LaunchScene::BuildIndex);
    _world->LoadAndStep(level);
    // The cap of 300 frames ends the wait even if initialization never happens.
    for (int frame = 0; frame < 300 && !TrainController::IsInitialized(); ++frame)
    {
        _world->Step(1);
    }
}

void LevelGameplayScene::ClearCell(int x, int y)
{
    if (BaseGrid* cell = Cell(x, y))
    {
        cell->RemoveEntity(true);
    }
}
} // namespace testing_support
