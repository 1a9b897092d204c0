/*
 * Keeps one shared handle to the scene's panel registry and hands out the panels it refers to. The
 * handle is filled by Awake or by the first lookup in Instance, whichever comes first, and a
 * registration that is still alive is not replaced. The panel getters merely resolve scene
 * references, so callers must check them for nullptr.
 */
#include "game/interface/UIManager.h"

#include "engine/scene/GameObject.h"
#include "engine/world/World.h"
#include "game/interface/BottomPanel.h"
#include "game/interface/ReloadLevelPopup.h"
#include "game/interface/TopPanel.h"
#include "game/interface/WagonUpgradePopup.h"
#include "game/interface/WeightPanel.h"

namespace Velmora
{
UIManager* UIManager::Instance()
{
    if (UIManager* registered = _instance->Get())
    {
        return registered;
    }
    engine::World* world = engine::World::Current();
    if (world == nullptr)
    {
        return nullptr;
    }
    UIManager* found = world->FindFirstObjectByType<UIManager>();
    if (found == nullptr)
    {
        // Registers itself as it wakes: nothing else is registered.
        found = world->CreateGameObject(MadeObjectName)->AddComponent<UIManager>();
    }
    *_instance = found;
    return found;
}

void UIManager::Awake()
{
    const UIManager* registered = _instance->Get();
    if (registered == nullptr)
    {
        *_instance = this;
    }
    else if (registered != this)
    {
        // A second registry removes its whole object, other components included, and leaves the
        // first one registered.
        engine::Destroy(&GetGameObject());
    }
}

Velmora::WeightPanel* UIManager::WeightPanel() const
{
    return _weightPanel.Get();
}

Velmora::TopPanel* UIManager::TopPanel() const
{
    return _topPanel.Get();
}

Velmora::BottomPanel* UIManager::BottomPanel() const
{
    return _bottomPanel.Get();
}

Velmora::ReloadLevelPopup* UIManager::ReloadLevelPopup() const
{
    return _reloadLevelPopup.Get();
}

Velmora::WagonUpgradePopup* UIManager::WagonUpgradePopup() const
{
    return _wagonUpgradePopup.Get();
}
} // namespace Velmora
