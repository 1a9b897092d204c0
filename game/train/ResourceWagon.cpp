/*
 * Connects the wagon to its ResourceStack: it passes on the saved count, a sale's target and a
 * capacity upgrade, and plays the upgrade effects on the model. The stack sets CanSell when it is
 * filled, and SellResources takes it back after a sale.
 */
#include "game/train/ResourceWagon.h"

#include "engine/render/ParticleEffect.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/ModelTweens.h"
#include "game/grid/SellHouse.h"
#include "game/save_system/SaveDataManager.h"

#include <utility>

namespace Velmora
{
void ResourceWagon::Start()
{
    if (const engine::Transform* model = _model.Get())
    {
        // Recorded once, so each upgrade pop gets the same base scale even if an earlier pop is
        // still running.
        _initialModelScale = model->LossyScale();
    }
}

void ResourceWagon::InitResourcesStack()
{
    ResourceStack* stack = _resourceStack.Get();
    SaveDataManager* save = SaveDataManager::Instance();
    if (stack == nullptr)
    {
        return;
    }
    const int saved = save != nullptr ? save->ResourcesStack()->CurrentStackSize : 0;
    stack->InitResourcesStack(saved, this);
}

void ResourceWagon::SellResources(SellHouse* house, std::function<void()> onComplete)
{
    // Without a house the pieces fly to the world origin, and the sale still pays.
    engine::Vector3 target = engine::Vector3::Zero();
    if (house != nullptr)
    {
        const engine::Transform* model = house->GetModel();
        target = model != nullptr ? model->Position() : house->GetTransform().Position();
    }
    if (ResourceStack* stack = _resourceStack.Get())
    {
        stack->RemoveItem(target, std::move(onComplete));
    }
    else if (onComplete)
    {
        onComplete();
    }
    // RemoveItem has already run onComplete by now, so this has the last word over a CanSell set
    // there.
    CanSell = false;
}

void ResourceWagon::IncreaseCapacity()
{
    UpgradeAnimation();
    if (engine::ParticleEffect* effect = _upgradeVFX.Get())
    {
        effect->Play();
    }
    if (ResourceStack* stack = _resourceStack.Get())
    {
        stack->IncreaseMaxStackCount();
    }
}

void ResourceWagon::UpgradeAnimation()
{
    ModelTweens::UpgradePop(_model.Get(), _initialModelScale);
}
} // namespace Velmora
