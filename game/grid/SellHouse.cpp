/*
 * Sells the train's load while the locomotive stands in the trigger, and plays the squash and coin
 * shower that go with it. OnTriggerStay is the gate: it may first spend a visit on the tutorial,
 * then tests train, wagon and cooldown before calling Sell. The wagon reports back through a
 * callback that starts SaleAnimation, which ends in SpawnCoins. Delayed work holds a weak
 * reference to the house and does nothing once the house is gone. The pass count and the sell
 * block carry state from one stay call to the next.
 */
#include "game/grid/SellHouse.h"

#include "engine/core/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/world/World.h"
#include "game/economy/GameManager.h"
#include "game/foundation/ModelTweens.h"
#include "game/grid/GridNames.h"
#include "game/interface/SFXManager.h"
#include "game/interface/TutorialManager.h"
#include "game/save_system/SaveDataManager.h"
#include "game/train/GoldStack.h"
#include "game/train/GoldWagon.h"
#include "game/train/ResourceWagon.h"
#include "game/train/TrainController.h"

namespace Velmora
{
namespace
{
// Without a GameManager the tutorial counts as closed, so no tutorial step is shown.
bool IsTutorialOpen()
{
    const GameManager* game = GameManager::Instance();
    return game != nullptr && !game->IsTutorialFinished();
}

int SavedTutorialStep()
{
    SaveDataManager* save = SaveDataManager::Instance();
    // The fallback 0 lies below the sell step's threshold of 3, so a missing save never triggers
    // that step.
    return save != nullptr ? save->CurrentTutorialStep() : 0;
}

void ShowSavedTutorialStep()
{
    // The step is read when this runs, not when the delay was set up, so a step that changed in
    // between is the one shown.
    if (TutorialManager* tutorial = TutorialManager::Instance())
    {
        tutorial->ShowStep(SavedTutorialStep());
    }
}
} // namespace

void SellHouse::Start()
{
    BaseEntity::Start();
    engine::World& world = GetWorld();
    _trainController = world.FindFirstObjectByType<TrainController>();
    _resourceWagon = world.FindFirstObjectByType<ResourceWagon>();
    _goldWagon = world.FindFirstObjectByType<GoldWagon>();
    const GameManager* game = GameManager::Instance();
    // Opens selling at once for a player past the tutorial. Otherwise the flag stays false and
    // OnTriggerStay refuses each sale until it is set.
    _tutorialReadyForSell = game != nullptr && game->IsTutorialFinished();
}

void SellHouse::OnTriggerExit(engine::Collider& other)
{
    // Only the first exit counts: 0 becomes 1, and later exits leave 1 or 2 as they are. The
    // locomotive must therefore have left once before the sell step can appear.
    if (other.GetGameObject().CompareTag(ObjectTag::Locomotive) && _passCount == 0)
    {
        _passCount = 1;
    }
}

void SellHouse::OnTriggerStay(engine::Collider& other)
{
    if (!other.GetGameObject().CompareTag(ObjectTag::Locomotive))
    {
        return;
    }
    // The tutorial's sell step is shown once, the first time the locomotive comes back, and only once the
    // tutorial has reached it; otherwise the stay goes on to the sale test.
    if (_passCount == 1 && IsTutorialOpen() && SavedTutorialStep() >= 3)
    {
        // Set before the delay starts, because stay calls keep coming during the 0.3 seconds and
        // each would otherwise schedule the step again.
        _passCount = 2;
        const engine::Ref<SellHouse> self(this);
        engine::Tweens::DelayedCall(
            0.3f,
            [self] {
                if (self.IsAlive())
                {
                    ShowSavedTutorialStep();
                }
            },
            true)
            .SetTarget(this);
        return;
    }
    const TrainController* train = _trainController.Get();
    const ResourceWagon* wagon = _resourceWagon.Get();
    // The train must have stopped, so driving through the house sells nothing. A missing train or
    // wagon ends here too, before Sell.
    if (!_tutorialReadyForSell || train == nullptr || train->IsMoving() || wagon == nullptr || !wagon->CanSell ||
        _isContinuousSellBlocked)
    {
        return;
    }
    Sell();
}

void SellHouse::Sell()
{
    const engine::Ref<SellHouse> self(this);
    if (ResourceWagon* wagon = _resourceWagon.Get())
    {
        wagon->SellResources(this, [self] {
            if (SellHouse* house = self.Get())
            {
                house->SaleAnimation();
            }
        });
    }
    // Stay calls repeat while the locomotive stands here. This flag holds them off until the
    // delayed call clears it, by default 1 second later.
    _isContinuousSellBlocked = true;
    engine::Tweens::DelayedCall(
        _continuousSellInterval,
        [self] {
            if (SellHouse* house = self.Get())
            {
                house->_isContinuousSellBlocked = false;
            }
        },
        true)
        .SetTarget(this);
}

void SellHouse::SaleAnimation()
{
    if (engine::ParticleEffect* effect = _coinVFX.Get())
    {
        effect->Play();
    }
    if (SFXManager* sfx = SFXManager::Instance())
    {
        sfx->PlaySoundEffect(_coinSFX, 3.0f);
    }
    engine::Transform* model = _model.Get();
    if (model == nullptr)
    {
        // With no model there is nothing to squash, so the coins come at once.
        SpawnCoins();
        return;
    }
    // A squash still running (a slowed game) ends at its rest scale and shower before the next one starts.
    engine::Tweens::Kill(*model, true);
    // Read after the running squash has been ended. A scale taken in mid-squash would become the
    // new rest, and the house would change size from sale to sale.
    const engine::Vector3 rest = model->LocalScale();
    const engine::Ref<SellHouse> self(this);
    // Stages are multiples of the rest scale: a rest of 2 goes to (2.4, 1.6, 2.4), then (1.8, 2.2,
    // 1.8), then back to 2, in 0.6 seconds altogether. The coins wait for the end.
    engine::Tweens::NewSequence()
        .SetTarget(model)
        .Append(engine::Tweens::LocalScale(*model, engine::Vector3::Scale(rest, {1.2f, 0.8f, 1.2f}), 0.2f)
                    .SetEase(engine::Ease::OutQuad))
        .Append(engine::Tweens::LocalScale(*model, engine::Vector3::Scale(rest, {0.9f, 1.1f, 0.9f}), 0.2f)
                    .SetEase(engine::Ease::OutBounce))
        .Append(engine::Tweens::LocalScale(*model, rest, 0.2f).SetEase(engine::Ease::OutBounce))
        .OnComplete([self] {
            if (SellHouse* house = self.Get())
            {
                house->SpawnCoins();
            }
        });
}

void SellHouse::SpawnCoins()
{
    GoldWagon* wagon = _goldWagon.Get();
    GoldStack* pile = wagon != nullptr ? wagon->GoldStack() : nullptr;
    // Without a pile or a coin template the shower is skipped; the sound and squash have already
    // played.
    if (pile == nullptr || !_coinTemplate)
    {
        return;
    }
    const engine::Transform* model = _model.Get();
    const engine::Vector3 origin = model != nullptr ? model->Position() : GetTransform().Position();
    engine::World& world = GetWorld();
    const int count = world.Rng().Range(10, 16);
    for (int i = 0; i < count; ++i)
    {
        engine::Transform* coin = world.Instantiate(_coinTemplate, origin, engine::Quaternion::Identity());
        pile->ScatterThenRegister(coin);
    }
}

// Pulses the house's own transform, whereas the sale squash scales the model.
void SellHouse::AnimationForTutorial()
{
    ModelTweens::ToggleTutorialPulse(GetTransform(), scaleTween);
}
} // namespace Velmora
