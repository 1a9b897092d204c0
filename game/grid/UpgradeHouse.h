#pragma once
// The wagon shop: while the stopped locomotive stands inside and the player can pay, the purchase bar fills; a
// full bar pays for a level-1 unit wagon and, when the next one is affordable, starts over after a pause.

#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Tween.h"
#include "game/grid/BaseEntity.h"

namespace engine
{
class Text;
}

namespace Velmora
{
class ProgressBar;
class TrainController;

class UpgradeHouse : public BaseEntity
{
  public:
    UpgradeHouse() : BaseEntity(Kind::UpgradeHouse) {}

    void OnRemove() override {}
    void OnAdd() override {}

    // Toggles the tutorial pulse of the shop (as the sell house's).
    void AnimationForTutorial();

    // set in the scene
    float _buyWagonTimeSecond = 1.5f;
    engine::Ref<ProgressBar> _progressBar;
    engine::Ref<engine::Text> _costText;

    [[nodiscard]] bool IsTrainInZone() const { return _isTrainInZone; }
    [[nodiscard]] int BoughtShipCount() const { return _boughtShipCount; }

    void Start() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    void OnPurchase();
    engine::Routine RestartRoutine(float delay);
    void WriteCost();

    engine::Ref<TrainController> _trainController;
    bool _isTrainInZone = false;
    engine::Tween scaleTween;
    int _boughtShipCount = 0;
    engine::Subscription _progressCompleted;
};
} // namespace Velmora
