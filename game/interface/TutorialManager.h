#pragma once
// Leads a new player through the first level: drive, the wagon shop, two purchases, the sale, the speed upgrade.
// It shows one step at a time; the wagon shop and the sell house call in while the locomotive is inside them.
// One per level scene; the step reached and the finished flag live in the saved record.

#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Component.h"
#include "game/interface/TutorialStep.h"

#include <vector>

namespace engine
{
class Button;
class Canvas;
class GameObject;
class RectTransform;
class Text;
} // namespace engine

namespace Velmora
{
class SellHouse;
class TrainController;
class UpgradeHouse;

class TutorialManager : public engine::Component
{
  public:
    // Sorting order of the hand's own canvas while it points at the speed button, and otherwise.
    static constexpr int RaisedHandSortingOrder = 3;
    static constexpr int HandSortingOrder = 1;
    // Real-time delays of the step actions.
    static constexpr float BuyStepPulseSeconds = 2.5f;
    static constexpr float SellReadySeconds = 1.5f;
    static constexpr float SellStepSeconds = 4.5f;

    // The scene's tutorial, or nullptr when none is alive (or it removed itself as a duplicate).
    [[nodiscard]] static TutorialManager* Instance() { return _instance->Get(); }

    // Shows the step and runs its action; an index outside the list ends the tutorial. Once the tutorial is
    // finished it shows and runs nothing more and only stops the tutorial again.
    void ShowStep(int index);
    // Advances the step reached by one and saves it, showing nothing.
    void IncreaseStep();
    // The speed button's extra listener during the last step: ends the tutorial.
    void OnSpeedUpgrade();

    [[nodiscard]] int CurrentStepIndex() const { return _currentStepIndex; }

    // set in the scene
    engine::Ref<engine::Canvas> _canvas;
    // Carries a canvas of its own, whose sorting order the last step raises.
    engine::Ref<engine::RectTransform> _hand;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::GameObject> _backgroundBlocker;
    engine::Ref<engine::Button> _speedButton;
    engine::Ref<engine::Button> _capacityButton;
    engine::Ref<Velmora::TrainController> _trainController;
    std::vector<TutorialStep> _steps;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void StartTutorial();
    void EndTutorial();
    void StopTutorial();
    void AttachStepActions();
    void PlaceHand(const TutorialStep& step);
    void SetHandSortingOrder(int order);
    void LockTrain();

    // step actions
    void OnBuyStep();
    void OnSellStep();
    void OnSpeedStep();

    static inline engine::RunLocal<engine::Ref<TutorialManager>> _instance;

    int _currentStepIndex = 0;
    engine::Subscription _speedUpgradeClick;
};
} // namespace Velmora
