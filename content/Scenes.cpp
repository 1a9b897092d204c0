/*
 * Ties build indices and names to the functions that build the scenes; a level's index is its
 * number.
 */
#include "content/Scenes.h"

#include "content/LaunchScene.h"
#include "content/LevelScene.h"
#include "content/PrototypeScene.h"
#include "engine/world/World.h"

#include <string>

namespace content
{
void RegisterScenes(engine::World& world)
{
    world.RegisterScene(LaunchScene::BuildIndex, LaunchScene::Name, &LaunchScene::Build);
    for (int level = LevelScene::FirstLevel; level <= LevelScene::LastLevel; ++level)
    {
        // Captures the level by value, because the loop variable is gone when the scene is built
        // later.
        world.RegisterScene(level, "Level_" + std::to_string(level),
                            [level](engine::World& w) { LevelScene::Build(w, level); });
    }
    world.RegisterScene(PrototypeScene::BuildIndex, PrototypeScene::Name, &PrototypeScene::Build);
}
} // namespace content
