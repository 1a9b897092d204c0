#pragma once
// The wagon that carries the collected load (its child ResourceStack) and hands it over at the sell house.

#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Transform.h"
#include "game/train/BaseWagon.h"
#include "game/train/ResourceStack.h"

#include <functional>

namespace engine
{
class ParticleEffect;
}

namespace Velmora
{
class SellHouse;

class ResourceWagon : public BaseWagon
{
  public:
    // The sell house may sell: set by the wagon restore, the load's rebuild and every piece added; cleared by a
    // sale and by the load's emptying.
    bool CanSell = false;

    // set in the scene
    engine::Ref<ResourceStack> _resourceStack;
    engine::Ref<engine::Transform> _model;
    engine::Ref<engine::ParticleEffect> _upgradeVFX;

    [[nodiscard]] ResourceStack* ResourcesStack() const { return _resourceStack.Get(); }

    // Rebuilds the visible load from the saved load count.
    void InitResourcesStack();
    // Throws the load into the house's model and pays for it; onComplete always runs. Clears CanSell.
    void SellResources(SellHouse* house, std::function<void()> onComplete);
    // Feedback of a capacity upgrade whose new capacity is already saved: pop, effect, weight panel.
    void IncreaseCapacity();
    void UpgradeAnimation();

    void Start() override;
    [[nodiscard]] engine::Vector3 InitialModelScale() const { return _initialModelScale; }

  private:
    engine::Vector3 _initialModelScale = engine::Vector3::One();
};
} // namespace Velmora
