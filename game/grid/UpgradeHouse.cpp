/*
 * Sells unit wagons to a stopped train through a progress bar. Stay calls start the bar, its
 * completion notice leads to OnPurchase, and leaving the trigger resets it. Gold is tested when
 * the bar starts but taken only when it is full, so an abandoned fill costs nothing. OnPurchase
 * and RestartRoutine check the zone flag again because the locomotive may leave in the meantime.
 * While the tutorial is open, its step decides whether a stay call gets as far as the bar.
 */
#include "game/grid/UpgradeHouse.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/world/World.h"
#include "game/economy/GameManager.h"
#include "game/foundation/ModelTweens.h"
#include "game/grid/GridNames.h"
#include "game/interface/ProgressBar.h"
#include "game/interface/TutorialManager.h"
#include "game/save_system/SaveDataManager.h"
#include "game/train/GoldStack.h"
#include "game/train/TrainController.h"

#include <string>

namespace Velmora
{
namespace
{
constexpr float BarFadeSeconds = 0.1f;

// The train may start a purchase: standing still, not merging, with room for one more wagon.
bool CanTakeAWagon(const TrainController* train)
{
    return train != nullptr && !train->IsMoving() && !train->IsMerging() && !train->HasReachedMaxWagons();
}
} // namespace

void UpgradeHouse::Start()
{
    BaseEntity::Start();
    _trainController = GetWorld().FindFirstObjectByType<TrainController>();
    if (ProgressBar* bar = _progressBar.Get())
    {
        _progressCompleted = bar->OnProgressCompleted.Join([this] { OnPurchase(); });
    }
    WriteCost();
}

void UpgradeHouse::OnTriggerStay(engine::Collider& other)
{
    if (!other.GetGameObject().CompareTag(ObjectTag::Locomotive))
    {
        return;
    }
    // Set ahead of the tutorial returns, so the flag is right even when this call goes no further.
    _isTrainInZone = true;
    GameManager* game = GameManager::Instance();
    SaveDataManager* save = SaveDataManager::Instance();
    if (game != nullptr && save != nullptr && !game->IsTutorialFinished())
    {
        const int step = save->CurrentTutorialStep();
        // Step 0 moves the tutorial on and shows the step saved 0.3 seconds later. Steps 0 and 1
        // both return before the bar, so nothing can be bought during them.
        if (step == 0)
        {
            if (TutorialManager* tutorial = TutorialManager::Instance())
            {
                tutorial->IncreaseStep();
            }
            const engine::Ref<UpgradeHouse> self(this);
            engine::Tweens::DelayedCall(
                0.3f,
                [self] {
                    SaveDataManager* saved = SaveDataManager::Instance();
                    TutorialManager* tutorial = TutorialManager::Instance();
                    if (self.IsAlive() && saved != nullptr && tutorial != nullptr)
                    {
                        tutorial->ShowStep(saved->CurrentTutorialStep());
                    }
                },
                true)
                .SetTarget(this);
            return;
        }
        if (step == 1)
        {
            return;
        }
        // At step 2 the first two purchases fall through to the bar below. Once two wagons are
        // bought, the next stay call advances the tutorial instead.
        if (_boughtShipCount >= 2 && step == 2)
        {
            if (TutorialManager* tutorial = TutorialManager::Instance())
            {
                tutorial->ShowStep(2);
                tutorial->IncreaseStep();
            }
            return;
        }
    }
    ProgressBar* bar = _progressBar.Get();
    // Stay calls repeat, so a bar already filling must be left alone or it would be started over
    // and over.
    if (game == nullptr || bar == nullptr || bar->isProgressing() || !CanTakeAWagon(_trainController.Get()) ||
        !game->IsHaveEnoughGold(game->GetBuyWagonCost()))
    {
        return;
    }
    bar->FadeIn(BarFadeSeconds);
    bar->StartProgress(_buyWagonTimeSecond);
}

void UpgradeHouse::OnTriggerExit(engine::Collider& other)
{
    if (!other.GetGameObject().CompareTag(ObjectTag::Locomotive))
    {
        return;
    }
    _isTrainInZone = false;
    if (ProgressBar* bar = _progressBar.Get())
    {
        bar->FadeOut(BarFadeSeconds);
        // Drops the progress made so far, so the next visit fills the bar from the start.
        bar->ResetProgress();
    }
}

void UpgradeHouse::OnPurchase()
{
    if (!_isTrainInZone)
    {
        return;
    }
    GameManager* game = GameManager::Instance();
    // Gold may have been spent elsewhere while the bar filled, so the payment can still fail.
    // Nothing is counted, removed from the pile or added to the train in that case.
    if (game == nullptr || !game->TrySpendGold(game->GetBuyWagonCost()))
    {
        return;
    }
    ++_boughtShipCount;
    if (GoldStack* pile = game->GoldStack.Get())
    {
        const engine::Transform* model = _model.Get();
        pile->RemoveItem(model != nullptr ? model->Position() : GetTransform().Position());
    }
    if (TrainController* train = _trainController.Get())
    {
        train->AddWagonNewSystem(1);
    }
    // The cost is read again after the purchase, for the label here and for the test below.
    WriteCost();
    if (game->IsHaveEnoughGold(game->GetBuyWagonCost()))
    {
        // The same time serves as pause and as fill: at 1.5 seconds, the next bar starts 1.5
        // seconds after this purchase and is full about 3 seconds after it.
        StartCoroutine(RestartRoutine(_buyWagonTimeSecond));
    }
}

engine::Routine UpgradeHouse::RestartRoutine(float delay)
{
    co_await engine::WaitForSeconds{delay};
    ProgressBar* bar = _progressBar.Get();
    if (bar == nullptr)
    {
        co_return;
    }
    // The full bar is cleared even if the train has left or cannot take another wagon.
    bar->ResetProgress();
    // Zone and train are tested again because both can change during the wait. Gold is left to the
    // payment in OnPurchase.
    if (_isTrainInZone && CanTakeAWagon(_trainController.Get()))
    {
        bar->StartProgress(_buyWagonTimeSecond);
    }
}

void UpgradeHouse::WriteCost()
{
    engine::Text* label = _costText.Get();
    const GameManager* game = GameManager::Instance();
    if (label != nullptr && game != nullptr)
    {
        label->text = std::to_string(game->GetBuyWagonCost());
    }
}

void UpgradeHouse::AnimationForTutorial()
{
    ModelTweens::ToggleTutorialPulse(GetTransform(), scaleTween);
}
} // namespace Velmora
