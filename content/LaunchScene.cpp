#include "content/LaunchScene.h"

#include "content/LaunchInterface.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/world/World.h"
#include "game/analytics/AnalyticsInit.h"
#include "game/analytics/SocialSdkManager.h"
#include "game/foundation/AutoReturnHandler.h"
#include "game/foundation/PoolManager.h"
#include "game/save_system/SaveDataManager.h"

namespace content
{
namespace
{
// A small ore-coloured cube until the mined piece has its own model and component.
engine::Template<Velmora::DroppedResourcePiece> DroppedResourceTemplate()
{
    auto material = engine::Material::Create("DroppedResource", engine::Color{0.78f, 0.52f, 0.25f, 1.0f});
    return {"DroppedResource", [material](engine::GameObject& root) -> Velmora::DroppedResourcePiece* {
                root.GetTransform().SetLocalScale({0.25f, 0.25f, 0.25f});
                return root.AddComponent<engine::MeshRenderer>(engine::MeshKind::Cube, material);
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

    world.CreateGameObject("AnalyticsInit")->AddComponent<Velmora::AnalyticsInit>();
    world.CreateGameObject("SocialSdkManager")->AddComponent<Velmora::SocialSdkManager>();
}
} // namespace content
