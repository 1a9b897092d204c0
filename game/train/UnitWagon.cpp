/*
 * Gives a unit wagon its level, look and animations. Init sets the level and plays the spawn pop;
 * for a merge, the rear wagon slides its model forward, then the one ahead gains a level and pops
 * again. The completions passed to these animations drive the merge cycle, so each animation runs
 * its completion at once when there is no model to animate.
 */
#include "game/train/UnitWagon.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsEventNames.h"
#include "game/analytics/AnalyticsEventSender.h"
#include "game/economy/GameManager.h"
#include "game/interface/SFXManager.h"
#include "game/interface/UIManager.h"
#include "game/interface/WagonUpgradePopup.h"
#include "game/save_system/SaveDataManager.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Velmora
{
namespace
{
void PlaySound(const engine::AudioClipPtr& clip, float volume)
{
    if (SFXManager* sfx = SFXManager::Instance())
    {
        sfx->PlaySoundEffect(clip, volume);
    }
}

void PlayEffect(const engine::Ref<engine::ParticleEffect>& effect)
{
    if (engine::ParticleEffect* particles = effect.Get())
    {
        particles->Play();
    }
}

// A completion that runs only while its wagon is alive.
std::function<void()> WhileAlive(const UnitWagon& wagon, std::function<void()> callback)
{
    // An empty callback stays empty instead of being wrapped into a function that would call
    // nothing.
    if (!callback)
    {
        return {};
    }
    // The wagon can be destroyed while the tween runs, and the callback is then dropped.
    return [owner = engine::Ref<const UnitWagon>(&wagon), callback = std::move(callback)] {
        if (owner.IsAlive())
        {
            callback();
        }
    };
}
} // namespace

void UnitWagon::Init(int level, std::function<void()> onComplete)
{
    // A new wagon cannot be hit until the train starts or a merge cycle ends and switches the
    // colliders on.
    SetCollider(false);
    if (GameManager* game = GameManager::Instance())
    {
        game->AddNewTargetForCamera(&GetTransform(), 2.0f);
    }
    PlaySound(_spawnSFX, 1.0f);
    // The level has to be stored first, since ShowLevel reads it for the label and material.
    _level = level;
    ShowLevel();
    OnSpawn(std::move(onComplete));
}

void UnitWagon::OnSpawn(std::function<void()> onComplete)
{
    engine::Transform* model = _model.Get();
    if (model == nullptr)
    {
        if (onComplete)
        {
            onComplete();
        }
        return;
    }
    // A pop still running holds the model below its rest scale: keep the rest scale of the first pop then.
    if (!_spawnPop.IsActive())
    {
        _modelRestScale = model->LocalScale();
    }
    const engine::Vector3 rest = _modelRestScale;
    PlayEffect(_spawnVFX);
    model->SetLocalScale(engine::Vector3::Zero());
    engine::Sequence pop = engine::Tweens::NewSequence().SetTarget(model);
    _spawnPop = pop;
    // Grows to 1.2 times the rest scale in 0.5 s, then settles in 0.2 s, so the completion comes
    // after 0.7 s.
    pop.Append(engine::Tweens::LocalScale(*model, rest * 1.2f, 0.5f).SetEase(engine::Ease::OutBack));
    pop.Append(engine::Tweens::LocalScale(*model, rest, 0.2f).SetEase(engine::Ease::InOutSine));
    if (onComplete)
    {
        pop.OnComplete(WhileAlive(*this, std::move(onComplete)));
    }
}

// Only the model slides; the wagon's own transform stays where the chain put it. The completion
// has to deal with the wagon afterwards, as the model is not moved back.
void UnitWagon::AnimateToNextWagonForMerge(engine::Vector3 targetPos, std::function<void()> onComplete)
{
    engine::Transform* model = _model.Get();
    if (model == nullptr)
    {
        if (onComplete)
        {
            onComplete();
        }
        return;
    }
    engine::Tween move = engine::Tweens::Move(*model, targetPos, 0.1f).SetEase(engine::Ease::InOutQuad);
    if (onComplete)
    {
        move.OnComplete(WhileAlive(*this, std::move(onComplete)));
    }
}

void UnitWagon::IncreaseLevel()
{
    PlaySound(_levelUpSFX, 1.0f);
    PlayEffect(_levelUpVFX);
    ++_level;
    AnalyticsParameterMap parameters;
    parameters.Set("level", static_cast<std::int32_t>(_level));
    AnalyticsEventSender::SendEvent(AnalyticsEventNames::WagonLevelUp, std::move(parameters));
    ShowLevel();
    SaveDataManager* save = SaveDataManager::Instance();
    // The record holds the highest level reached. With a record of 3, the first wagon to reach 4
    // raises it and opens the popup; a second one reaching 4 does neither.
    if (save != nullptr && save->UnlockedWagonLevel() < _level)
    {
        save->SetUnlockedWagonLevel(_level);
        if (UIManager* ui = UIManager::Instance())
        {
            if (WagonUpgradePopup* popup = ui->WagonUpgradePopup())
            {
                popup->Show(_level);
            }
        }
    }
}

void UnitWagon::SetCollider(bool isActive)
{
    if (engine::Collider* collider = GetGameObject().GetComponent<engine::Collider>())
    {
        collider->SetEnabled(isActive);
    }
}

void UnitWagon::SetUnitAnimation(bool isPlaying)
{
    if (engine::Animator* animator = _animator.Get())
    {
        animator->SetBool(IsIdle, isPlaying);
    }
}

// Shrinks the whole wagon, not just the model. It destroys nothing, so removal is left to the
// completion.
void UnitWagon::OnDespawn(std::function<void()> onComplete)
{
    engine::Tween shrink =
        engine::Tweens::LocalScale(GetTransform(), engine::Vector3::Zero(), 0.3f).SetEase(engine::Ease::InBack);
    if (onComplete)
    {
        shrink.OnComplete(WhileAlive(*this, std::move(onComplete)));
    }
}

void UnitWagon::ShowLevel()
{
    if (engine::Text* label = _levelText.Get())
    {
        label->text = std::to_string(_level);
    }
    engine::MeshRenderer* body = _bodyRenderer.Get();
    if (body != nullptr && !_levelMaterials.empty())
    {
        const auto last = static_cast<int>(_levelMaterials.size()) - 1;
        // Level 1 uses the first material, and levels beyond the list keep the last: with 5
        // materials, level 7 gives index 4. A level below 1 also uses the first.
        body->SetSharedMaterial(_levelMaterials[static_cast<std::size_t>(std::clamp(_level - 1, 0, last))]);
    }
}
} // namespace Velmora
