#pragma once
// The sell house: the locomotive standing still inside its trigger sells the load, at most once per sell interval;
// the house squashes and coins burst out into the gold wagon's pile. It also shows the tutorial's sell step.

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/grid/BaseEntity.h"

namespace engine
{
class ParticleEffect;
}

namespace Velmora
{
class GoldWagon;
class ResourceWagon;
class TrainController;

class SellHouse : public BaseEntity
{
  public:
    SellHouse() : BaseEntity(Kind::SellHouse) {}

    void OnRemove() override {}
    void OnAdd() override {}

    // Toggles the tutorial pulse of the house: an endless 1.2 scale yoyo, or its end and scale 1.
    void AnimationForTutorial();

    // set by the tutorial's sell step
    bool _tutorialReadyForSell = false;

    // set in the scene
    engine::Ref<engine::ParticleEffect> _coinVFX;
    engine::Template<engine::Transform> _coinTemplate;
    engine::AudioClipPtr _coinSFX;
    float _continuousSellInterval = 1.0f;

    [[nodiscard]] int PassCount() const { return _passCount; }
    [[nodiscard]] bool IsContinuousSellBlocked() const { return _isContinuousSellBlocked; }

    void Start() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    void Sell();
    // The squash of the model, then the coin shower into the gold pile.
    void SaleAnimation();
    void SpawnCoins();

    engine::Ref<TrainController> _trainController;
    engine::Ref<ResourceWagon> _resourceWagon;
    engine::Ref<GoldWagon> _goldWagon;
    engine::Tween scaleTween;
    int _passCount = 0;
    bool _isContinuousSellBlocked = false;
};
} // namespace Velmora
