/*
 * Fills the launch world with one root object per manager, plus the fader, loading screen and
 * advert objects. The pool manager receives its templates here as a name and a build function,
 * along with a parent object for its pools. Objects are made in a fixed order, with the save data
 * first and the two analytics objects last.
 */
#include "content/LaunchScene.h"

#include "content/LaunchAds.h"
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
#include "game/grid/CollectableResource.h"
#include "game/save_system/SaveDataManager.h"

#include <vector>

namespace content
{
namespace
{
// A mined piece: a small ore nugget in one of three ore colours, drawn once per piece.
engine::Template<Velmora::DroppedResourcePiece> DroppedResourceTemplate()
{
    // Created outside the build function, so pieces built from this template share these three
    // materials instead of making their own.
    std::vector<engine::MaterialPtr> materials{
        engine::Material::Create("DroppedResource_Copper", engine::Color{0.78f, 0.52f, 0.25f, 1.0f}),
        engine::Material::Create("DroppedResource_Iron", engine::Color{0.62f, 0.66f, 0.72f, 1.0f}),
        engine::Material::Create("DroppedResource_Gold", engine::Color{0.95f, 0.78f, 0.30f, 1.0f}),
    };
    return {"DroppedResource", [materials](engine::GameObject& root) {
                root.GetTransform().SetLocalScale({0.25f, 0.25f, 0.25f});
                // front() needs a non-empty list. Copper is only the starting look: the piece is
                // given both the renderer and the full list below.
                auto* renderer = root.AddComponent<engine::MeshRenderer>(engine::MeshKind::Cube, materials.front());
                auto* piece = root.AddComponent<Velmora::CollectableResource>();
                piece->_meshRenderer = renderer;
                piece->_materials = materials;
                return piece;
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
    // The fields below are filled after AddComponent returns, so code that runs while the
    // component is being added can't rely on them.
    auto* pools = poolObject->AddComponent<Velmora::PoolManager>();
    engine::GameObject* poolsParent = world.CreateGameObject("Pools");
    // Hangs under the manager's object, so the pools' parent stays in the world as long as the
    // manager does.
    poolsParent->GetTransform().SetParent(&poolObject->GetTransform(), false);
    pools->droppedResourceTemplate = DroppedResourceTemplate();
    pools->hitVFXTemplate = EffectTemplate("HitVFX");
    pools->destroyVFXTemplate = EffectTemplate("DestroyVFX");
    pools->poolsParent = &poolsParent->GetTransform();

    LaunchInterface::BuildFader(world);
    LaunchInterface::BuildLoadingScreen(world);

    // The advert manager joins the remote-configuration notification as it wakes, before the fetch can end.
    LaunchAds::BuildAdsManager(world);
    LaunchAds::BuildDebugPanel(world);
    world.CreateGameObject("AnalyticsInit")->AddComponent<Velmora::AnalyticsInit>();
    world.CreateGameObject("SocialSdkManager")->AddComponent<Velmora::SocialSdkManager>();
}
} // namespace content
