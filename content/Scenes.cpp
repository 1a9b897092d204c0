#include "content/Scenes.h"

#include "content/LaunchScene.h"
#include "engine/core/World.h"

namespace content
{
void RegisterScenes(engine::World& world)
{
    world.RegisterScene(LaunchScene::BuildIndex, LaunchScene::Name, &LaunchScene::Build);
}
} // namespace content
