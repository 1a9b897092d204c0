#include "content/LaunchScene.h"

#include "content/LaunchInterface.h"
#include "content/PooledPlaceholder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "game/foundation/AutoReturnHandler.h"
#include "game/foundation/PoolManager.h"
#include "game/save_system/SaveDataManager.h"

namespace content
{
namespace
{
engine::Template<Velmora::DroppedResourcePiece> DroppedResourceTemplate()
{
    return {"DroppedResource", [](engine::GameObject& root) -> Velmora::DroppedResourcePiece* {
                root.GetTransform().SetLocalScale({0.25f, 0.25f, 0.25f});
                return root.AddComponent<PooledPlaceholder>();
            }};
}

engine::Template<Velmora::AutoReturnHandler> EffectTemplate(const char* name)
{
    return {name, [](engine::GameObject& root) { return root.AddComponent<Velmora::AutoReturnHandler>(); }};
}
} // namespace

void LaunchScene::Build(engine::World& world)
{
    world.CreateGameObject("SaveDataManager")->AddComponent<Velmora::SaveDataManager>();

    engine::GameObject* poolObject = world.CreateGameObject("PoolManager");
    auto* pools = poolObject->AddComponent<Velmora::PoolManager>();
    engine::GameObject* poolsParent = world.CreateGameObject("Pools");
    poolsParent->GetTransform().SetParent(&poolObject->GetTransform(), false);
    pools->droppedResourceTemplate = DroppedResourceTemplate();
    pools->hitVFXTemplate = EffectTemplate("HitVFX");
    pools->destroyVFXTemplate = EffectTemplate("DestroyVFX");
    pools->poolsParent = &poolsParent->GetTransform();

    LaunchInterface::BuildFader(world);
    LaunchInterface::BuildLoadingScreen(world);
}
} // namespace content
