/*
 * Steps a new player through the tutorial and records the progress. Start either stops at once or
 * goes through StartTutorial to ShowStep, which sets up the text, hand, buttons and blocker, saves
 * the index and then runs the step's action. Those actions lock the train, pulse the houses and
 * use timers to move the index on. The tutorial ends through the speed button or through an index
 * outside the list, and both lead to EndTutorial. The saved record and _currentStepIndex hold the
 * same position and are updated together.
 */
#include "game/interface/TutorialManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenPoints.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/world/World.h"
#include "game/analytics/AnalyticsEventNames.h"
#include "game/analytics/AnalyticsEventSender.h"
#include "game/economy/GameManager.h"
#include "game/grid/SellHouse.h"
#include "game/grid/UpgradeHouse.h"
#include "game/interface/BottomPanel.h"
#include "game/interface/UIManager.h"
#include "game/save_system/SaveDataManager.h"
#include "game/train/TrainController.h"

#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora
{
namespace
{
// The record's flag, read through the game manager when the scene has one.
bool IsTutorialFinished()
{
    // With neither a game manager nor a save manager the answer is false, so the tutorial counts
    // as unfinished.
    if (const GameManager* game = GameManager::Instance())
    {
        return game->IsTutorialFinished();
    }
    SaveDataManager* save = SaveDataManager::Instance();
    return save != nullptr && save->IsTutorialFinished();
}

void SendUnlessFinished(std::string_view eventName)
{
    if (!IsTutorialFinished())
    {
        AnalyticsEventSender::SendEvent(eventName);
    }
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable)
{
    if (engine::Button* control = button.Get())
    {
        control->SetInteractable(interactable);
    }
}
} // namespace

void TutorialManager::Awake()
{
    const TutorialManager* registered = _instance->Get();
    if (registered != nullptr && registered != this)
    {
        // A duplicate leaves before it registers or touches the canvas and blocker, which the live
        // tutorial may be using.
        engine::Destroy(&GetGameObject());
        return;
    }
    *_instance = this;
    if (engine::Canvas* canvas = _canvas.Get())
    {
        canvas->SetEnabled(false);
    }
    if (engine::GameObject* blocker = _backgroundBlocker.Get())
    {
        blocker->SetActive(false);
    }
}

void TutorialManager::OnDestroy()
{
    // A duplicate is destroyed too, and it must not clear the entry of the tutorial that is
    // registered.
    if (_instance->Get() == this)
    {
        _instance->Reset();
    }
}

void TutorialManager::Start()
{
    SaveDataManager* save = SaveDataManager::Instance();
    // Without a save manager progress could not be kept, so the tutorial is stopped just as if it
    // were finished.
    if (save == nullptr || save->IsTutorialFinished())
    {
        StopTutorial();
        return;
    }
    save->ResetTutorial();
    _currentStepIndex = 0;
    StartTutorial();
}

void TutorialManager::StartTutorial()
{
    AnalyticsEventSender::SendEvent(AnalyticsEventNames::TutorialStart);
    // The actions have to be in place before ShowStep below, which runs the first one it finds.
    AttachStepActions();
    SetInteractable(_speedButton, false);
    SetInteractable(_capacityButton, false);
    SaveDataManager* save = SaveDataManager::Instance();
    // The position is read back from the record after Start has reset it, so the record decides
    // which step is shown first.
    _currentStepIndex = save != nullptr ? save->CurrentTutorialStep() : 0;
    if (engine::Canvas* canvas = _canvas.Get())
    {
        canvas->SetEnabled(true);
    }
    if (engine::GameObject* blocker = _backgroundBlocker.Get())
    {
        blocker->SetActive(true);
    }
    ShowStep(_currentStepIndex);
}

void TutorialManager::AttachStepActions()
{
    // With no steps there is nothing to attach; ShowStep then finds index 0 outside the empty list
    // and ends the tutorial.
    if (_steps.empty())
    {
        return;
    }
    if (_steps.size() < 5)
    {
        engine::Log::Error("[TutorialManager] The tutorial needs five steps but the scene gives " +
                           std::to_string(_steps.size()) + "; the steps past the list end the tutorial.");
    }
    // The stored callbacks hold a checked reference, so one that outlives this component does
    // nothing.
    const engine::Ref<TutorialManager> self = this;
    const auto action = [self](void (TutorialManager::*step)()) -> std::function<void()> {
        return [self, step] {
            if (TutorialManager* manager = self.Get())
            {
                (manager->*step)();
            }
        };
    };
    // The position in this array is the step index: 1 buys, 3 sells, 4 upgrades the speed, while 0
    // and 2 have no action. Reordering the scene's steps means reordering this array too.
    const std::function<void()> actions[] = {nullptr, action(&TutorialManager::OnBuyStep), nullptr,
                                             action(&TutorialManager::OnSellStep),
                                             action(&TutorialManager::OnSpeedStep)};
    // Bounded by both lists: steps past the fifth keep the callback they already have, and a
    // shorter list uses only the first entries.
    for (std::size_t i = 0; i < _steps.size() && i < std::size(actions); ++i)
    {
        _steps[i].OnStepStart = actions[i];
    }
}

void TutorialManager::ShowStep(int index)
{
    // A finished tutorial never shows or runs a step again: a late call from a house would lock the train.
    if (IsTutorialFinished())
    {
        StopTutorial();
        return;
    }
    // With five steps, index 5 is the first one past the end and finishes the tutorial. The check
    // also has to precede the cast, since a negative index would become a huge one.
    if (index < 0 || index >= static_cast<int>(_steps.size()))
    {
        EndTutorial();
        return;
    }
    _currentStepIndex = index;
    const TutorialStep& step = _steps[static_cast<std::size_t>(index)];
    if (engine::Text* text = _text.Get())
    {
        text->text = step.text;
    }
    PlaceHand(step);
    SetInteractable(_speedButton, step.SpeedButtonActive);
    SetInteractable(_capacityButton, step.CapacityButtonActive);
    if (engine::GameObject* blocker = _backgroundBlocker.Get())
    {
        blocker->SetActive(step.ScreenBlockerActive);
    }
    if (engine::RectTransform* hand = _hand.Get())
    {
        hand->GetGameObject().SetActive(step.HandActive);
    }
    if (SaveDataManager* save = SaveDataManager::Instance())
    {
        // Saved before the action runs, so the record already names this step when the action or
        // its timers move on.
        save->SetTutorialStep(index);
    }
    // The action may change the list's callbacks; run a copy.
    const std::function<void()> action = step.OnStepStart;
    if (action)
    {
        action();
    }
}

void TutorialManager::IncreaseStep()
{
    // The bound is not checked here; ShowStep handles an index that has run past the list.
    ++_currentStepIndex;
    if (SaveDataManager* save = SaveDataManager::Instance())
    {
        save->SetTutorialStep(_currentStepIndex);
    }
}

void TutorialManager::OnSpeedUpgrade()
{
    // Has to come before EndTutorial, which reports the tutorial as finished and would leave this
    // event unsent.
    SendUnlessFinished(AnalyticsEventNames::TutorialSpeed);
    SetHandSortingOrder(HandSortingOrder);
    if (TrainController* train = _trainController.Get())
    {
        // Undoes the input lock that OnSpeedStep set; nothing else in this class releases it.
        train->_stopInputs = false;
    }
    EndTutorial();
    if (UIManager* ui = UIManager::Instance())
    {
        if (BottomPanel* panel = ui->BottomPanel())
        {
            // The steps set the speed and capacity buttons by their own flags, so once the
            // tutorial is over the panel works out their state again.
            panel->UpdateButtonInteractivity();
        }
    }
    // The listener belongs to the last step only; later clicks on the speed button must not end
    // the tutorial again.
    _speedUpgradeClick.Leave();
    IncreaseStep();
}

void TutorialManager::EndTutorial()
{
    // The flag is read before OnTutorialFinished is called, so a repeated ending does not send the
    // completion event twice.
    if (!IsTutorialFinished())
    {
        AnalyticsEventSender::SendEvent(AnalyticsEventNames::TutorialComplete);
    }
    if (SaveDataManager* save = SaveDataManager::Instance())
    {
        save->OnTutorialFinished();
    }
    StopTutorial();
}

void TutorialManager::StopTutorial()
{
    GetGameObject().SetActive(false);
    if (engine::GameObject* blocker = _backgroundBlocker.Get())
    {
        // The blocker is a scene reference of its own, so it is switched off separately from this
        // object.
        blocker->SetActive(false);
    }
}

void TutorialManager::PlaceHand(const TutorialStep& step)
{
    engine::RectTransform* hand = _hand.Get();
    const engine::RectTransform* target = step.handTarget.Get();
    engine::Canvas* canvas = _canvas.Get();
    // The hand stays where it was when a reference is missing, for example in a step without a
    // target.
    if (hand == nullptr || target == nullptr || canvas == nullptr)
    {
        return;
    }
    const auto* canvasRect = canvas->GetGameObject().GetComponent<engine::RectTransform>();
    if (canvasRect == nullptr)
    {
        return;
    }
    // The target may have moved since the last layout (or none ran yet on the scene's first frame).
    GetWorld().UI().RefreshLayout();
    // An overlay canvas is drawn straight in screen space, so the conversions take no camera; the
    // other modes need the canvas's event camera. The same camera must serve both conversions.
    const engine::Camera* camera =
        canvas->RootCanvas()->renderMode == engine::RenderMode::ScreenSpaceOverlay ? nullptr : canvas->EventCamera();
    const engine::Vector2 screen = engine::WorldToScreenPoint(camera, target->GetTransform().Position());
    // No result means the point could not be projected onto the canvas, and the hand keeps its old
    // position.
    if (const std::optional<engine::Vector2> local =
            engine::ScreenPointToLocalPointInRectangle(*canvasRect, screen, camera))
    {
        hand->anchoredPosition = *local;
    }
}

void TutorialManager::SetHandSortingOrder(int order)
{
    if (const engine::RectTransform* hand = _hand.Get())
    {
        if (auto* handCanvas = hand->GetGameObject().GetComponent<engine::Canvas>())
        {
            handCanvas->sortingOrder = order;
        }
    }
}

// Blocks new input and then stops the train, so that it stands still during a house step.
// OnSpeedStep sets only the input flag.
void TutorialManager::LockTrain()
{
    if (TrainController* train = _trainController.Get())
    {
        train->_stopInputs = true;
        train->StopTrain();
    }
}

void TutorialManager::OnBuyStep()
{
    SendUnlessFinished(AnalyticsEventNames::TutorialBuy);
    UpgradeHouse* shop = GetWorld().FindFirstObjectByType<UpgradeHouse>();
    LockTrain();
    if (shop != nullptr)
    {
        shop->AnimationForTutorial();
    }
    // The timer fires 2.5 s later, when the scene may have changed, so both objects are held as
    // references and looked up again.
    const engine::Ref<TutorialManager> self = this;
    const engine::Ref<UpgradeHouse> shopRef = shop;
    engine::Tweens::DelayedCall(
        BuyStepPulseSeconds,
        [self, shopRef] {
            TutorialManager* manager = self.Get();
            if (manager == nullptr)
            {
                return;
            }
            if (UpgradeHouse* house = shopRef.Get())
            {
                house->AnimationForTutorial();
            }
            // Only advances and saves, from 1 to 2; the next step is not shown from here but by a
            // later ShowStep call.
            manager->IncreaseStep();
        },
        true)
        .SetTarget(this);
}

void TutorialManager::OnSellStep()
{
    SendUnlessFinished(AnalyticsEventNames::TutorialSell);
    SellHouse* house = GetWorld().FindFirstObjectByType<SellHouse>();
    LockTrain();
    if (house != nullptr)
    {
        house->AnimationForTutorial();
    }
    const engine::Ref<TutorialManager> self = this;
    const engine::Ref<SellHouse> houseRef = house;
    // Both timers start now: the house is marked ready at 1.5 s, and the step moves on at 4.5 s,
    // three seconds later.
    engine::Tweens::DelayedCall(
        SellReadySeconds,
        [self, houseRef] {
            if (!self.IsAlive())
            {
                return;
            }
            if (SellHouse* sellHouse = houseRef.Get())
            {
                sellHouse->_tutorialReadyForSell = true;
            }
        },
        true)
        .SetTarget(this);
    engine::Tweens::DelayedCall(
        SellStepSeconds,
        [self, houseRef] {
            TutorialManager* manager = self.Get();
            if (manager == nullptr)
            {
                return;
            }
            if (SellHouse* sellHouse = houseRef.Get())
            {
                sellHouse->AnimationForTutorial();
            }
            // Unlike the buy step this also shows the next step, so index 4 and its speed action
            // follow without another call. The increase must come first, or the sell step would
            // start again.
            manager->IncreaseStep();
            manager->ShowStep(manager->_currentStepIndex);
        },
        true)
        .SetTarget(this);
}

void TutorialManager::OnSpeedStep()
{
    if (TrainController* train = _trainController.Get())
    {
        train->_stopInputs = true;
    }
    // Lifts the hand's canvas while it points at the speed button; OnSpeedUpgrade puts the order
    // back.
    SetHandSortingOrder(RaisedHandSortingOrder);
    if (engine::Button* speed = _speedButton.Get())
    {
        _speedUpgradeClick = speed->OnClick.Join([this] { OnSpeedUpgrade(); });
    }
}
} // namespace Velmora
