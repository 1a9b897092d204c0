/*
 * Keeps a pile of coin objects in step with a saved count and animates coins into and out of it.
 * Shower coins scatter on the ground first and then join through RegisterItem; spent coins leave
 * from the end of stackedItems, scatter, jump to the target and are destroyed. RegisterItem and
 * RemoveItem pass the new count to the save manager, while InitGoldStack and Clear leave the saved
 * count alone. Clear locks the pile and InitGoldStack unlocks it; while it is locked, RegisterItem
 * and RemoveItem do nothing.
 */
#include "game/train/GoldStack.h"

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/world/World.h"
#include "game/interface/SFXManager.h"
#include "game/save_system/SaveDataManager.h"

#include <algorithm>
#include <cmath>

namespace Velmora
{
namespace
{
const engine::Vector3 FlatEuler{90.0f, 0.0f, 0.0f};

void PlaySound(const engine::AudioClipPtr& clip, float volume)
{
    if (SFXManager* sfx = SFXManager::Instance())
    {
        sfx->PlaySoundEffect(clip, volume);
    }
}

// Without a save manager the pile still animates, but its count is not remembered.
void SaveCount(int count)
{
    if (SaveDataManager* save = SaveDataManager::Instance())
    {
        save->SetGoldStackSize(count);
    }
}

// Three whole turns or more about each axis.
engine::Vector3 RandomTurns(engine::Random& random)
{
    // 720 to 1440 degrees is two to four turns, drawn separately for each axis so that coins
    // tumble differently.
    const float x = random.Range(720.0f, 1440.0f);
    const float y = random.Range(720.0f, 1440.0f);
    const float z = random.Range(720.0f, 1440.0f);
    return {x, y, z};
}
} // namespace

// Appends to whatever stackedItems already holds, so an exact rebuild needs a Clear first. A count
// of 0 or less adds nothing but still unlocks the pile.
void GoldStack::InitGoldStack(int stackSize)
{
    for (int i = 0; i < stackSize; ++i)
    {
        engine::Transform* coin = MakeCoin();
        // With no template the next try would fail as well, so the pile just stays shorter.
        if (coin == nullptr)
        {
            break;
        }
        stackedItems.emplace_back(coin);
        coin->SetLocalScale(objectScale);
        coin->SetLocalPosition(GetLocalTargetPosition(static_cast<int>(stackedItems.size()) - 1));
        coin->SetLocalEulerAngles(FlatEuler);
    }
    _isLock = false;
}

void GoldStack::RegisterItem(engine::Transform* item)
{
    if (_isLock || item == nullptr)
    {
        return;
    }
    stackedItems.emplace_back(item);
    const int index = static_cast<int>(stackedItems.size()) - 1;
    // Parented before the jump: the flight runs in local space and so follows the wagon while it
    // moves.
    item->SetParent(&GetTransform(), true);
    item->SetLocalScale(objectScale);
    const float delay = GetWorld().Rng().Range(0.0f, maxRandomDelay);
    // The delay and the jump run over later frames, in which the pile or the coin may be
    // destroyed. The callback therefore holds Refs instead of raw pointers and tests both.
    const engine::Ref<GoldStack> self(this);
    const engine::Ref<engine::Transform> coin(item);
    _addItemTween = engine::Tweens::LocalJump(*item, GetLocalTargetPosition(index), jumpPower, 1, animationDuration)
                        .SetDelay(delay)
                        .SetEase(engine::Ease::OutQuad)
                        .OnComplete([self, coin] {
                            GoldStack* pile = self.Get();
                            engine::Transform* landed = coin.Get();
                            if (pile == nullptr || landed == nullptr)
                            {
                                return;
                            }
                            landed->SetEulerAngles(FlatEuler);
                            PlaySound(pile->_collectSFX, 0.4f);
                        });
    // Counted now and not on landing, so coins still in the air are part of the saved number.
    SaveCount(static_cast<int>(stackedItems.size()));
}

void GoldStack::RemoveItem(engine::Vector3 targetPosition)
{
    if (_isLock)
    {
        return;
    }
    const int size = static_cast<int>(stackedItems.size());
    // The ceiling of a fifth of the pile, and at least one coin.
    const int want = std::max(1, (size + 4) / 5);
    SaveDataManager* save = SaveDataManager::Instance();
    const int gold = save != nullptr ? save->CurrentGold() : 0;
    // With 12 coins want is (12 + 4) / 5 = 3, so three leave. With no gold left, or no save
    // manager to ask, all 12 go.
    const int take = gold <= 0 ? size : std::min(want, size);
    for (int i = 0; i < take; ++i)
    {
        // Taking coins from the end keeps the remaining indices unbroken, so the next registered
        // coin gets the first freed place. An entry whose coin is already gone is dropped as well,
        // and ScatterThenSpend ignores the null.
        const engine::Ref<engine::Transform> coin = stackedItems.back();
        stackedItems.pop_back();
        ScatterThenSpend(coin.Get(), targetPosition);
    }
    PlaySound(_dropSFX, 3.0f);
    SaveCount(static_cast<int>(stackedItems.size()));
    // The difference is 1 only for an empty pile, where want is 1 and take is 0; with coins
    // present, want is never larger than the pile. The fresh coins never enter stackedItems, so
    // the count saved above stays 0.
    if (want - take == 1)
    {
        // An empty pile still shows the payment: a handful of fresh coins fly to the target.
        const int fresh = GetWorld().Rng().Range(3, 7);
        for (int i = 0; i < fresh; ++i)
        {
            engine::Transform* coin = MakeCoin();
            if (coin == nullptr)
            {
                break;
            }
            coin->SetLocalPosition(stackOriginOffset);
            coin->SetLocalScale(objectScale);
            coin->SetEulerAngles(FlatEuler);
            ScatterThenSpend(coin, targetPosition);
        }
    }
}

void GoldStack::Clear()
{
    _isLock = true;
    // _addItemTween holds only the newest landing jump. Callbacks of earlier jumps return at their
    // null test once their coin is gone.
    _addItemTween.Kill();
    _addItemTween = {};
    for (const engine::Ref<engine::Transform>& coin : stackedItems)
    {
        if (engine::Transform* item = coin.Get())
        {
            engine::Destroy(&item->GetGameObject());
        }
    }
    stackedItems.clear();
}

// Coins form rings of itemsPerCircle, each ring one verticalSpacing above the last. With the
// default values, index 8 is place 2 of ring 1: angle 60 * 2 = 120 degrees, height 0.5 + 0.2 =
// 0.7. The lower limit of 1 on perCircle avoids a division by zero.
engine::Vector3 GoldStack::GetLocalTargetPosition(int index) const
{
    const int perCircle = std::max(1, itemsPerCircle);
    const float angle =
        (360.0f / static_cast<float>(perCircle)) * static_cast<float>(index % perCircle) * engine::Mathf::Deg2Rad;
    return {stackOriginOffset.x + spiralRadius * std::cos(angle),
            stackOriginOffset.y + verticalSpacing * static_cast<float>(index / perCircle),
            stackOriginOffset.z + spiralRadius * std::sin(angle)};
}

void GoldStack::ScatterThenSpend(engine::Transform* item, engine::Vector3 targetPosition)
{
    if (item == nullptr)
    {
        return;
    }
    // Detached before Scatter reads the start position, so the coin's path stays in the world and
    // does not travel with the wagon.
    item->SetParent(nullptr, true);
    const float startDelay = GetWorld().Rng().Range(0.0f, 0.25f);
    const engine::Ref<engine::Transform> coin(item);
    Scatter(*item, startDelay)
        .Append(engine::Tweens::Jump(*item, targetPosition, 1.2f, 1, 0.45f).SetEase(engine::Ease::InQuad))
        .OnComplete([coin] {
            if (engine::Transform* spent = coin.Get())
            {
                engine::Destroy(&spent->GetGameObject());
            }
        });
    const engine::Vector3 turns = item->Rotation().EulerAngles() + RandomTurns(GetWorld().Rng());
    // Shares the scatter's start delay and lasts 1.0 s against at least 1.1 s, so the spin is over
    // before the jump to the target begins.
    engine::Tweens::Rotate(*item, turns, 1.0f, engine::RotateMode::Beyond360)
        .SetEase(engine::Ease::OutCubic)
        .SetDelay(startDelay);
}

void GoldStack::ScatterThenRegister(engine::Transform* item)
{
    if (item == nullptr)
    {
        return;
    }
    const float startDelay = GetWorld().Rng().Range(0.0f, 0.3f);
    const engine::Ref<GoldStack> self(this);
    const engine::Ref<engine::Transform> coin(item);
    // The coin enters the pile only when its scatter ends; until then it is neither in
    // stackedItems nor in the saved count.
    Scatter(*item, startDelay).OnComplete([self, coin] {
        GoldStack* pile = self.Get();
        if (pile != nullptr && coin.IsAlive())
        {
            pile->RegisterItem(coin.Get());
        }
    });
    engine::Tweens::Rotate(*item, RandomTurns(GetWorld().Rng()), 1.0f, engine::RotateMode::Beyond360)
        .SetEase(engine::Ease::OutCubic)
        .SetDelay(startDelay);
}

// Answers from the saved stack, not from stackedItems, and says false without a save manager.
// RegisterItem does not consult it.
bool GoldStack::IsStackFull() const
{
    SaveDataManager* save = SaveDataManager::Instance();
    return save != nullptr && save->GoldStack()->IsStackFull();
}

void GoldStack::SetMaxStackCount(int value)
{
    if (SaveDataManager* save = SaveDataManager::Instance())
    {
        save->SetGoldMaxStackSize(value);
    }
}

// A direct jump without the scatter. Neither stackedItems nor the saved count changes, so a coin
// still listed in the pile would keep its entry there.
void GoldStack::AnimateAndDestroy(engine::Transform* item, engine::Vector3 targetPosition)
{
    if (item == nullptr)
    {
        return;
    }
    item->SetParent(nullptr, true);
    const engine::Ref<engine::Transform> coin(item);
    engine::Tweens::Jump(*item, targetPosition, jumpPower, 1, animationDuration)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([coin] {
            if (engine::Transform* spent = coin.Get())
            {
                engine::Destroy(&spent->GetGameObject());
            }
        });
}

// Sideways motion takes the first 0.4 s. Height is keyed apart from it: up by 0.2 s, held until
// 0.4, down by 0.6, then a bounce that ends at 1.1 s, or at 1.5 s with the second one. The
// sequence is returned open so that the caller can append a jump or set OnComplete.
engine::Sequence GoldStack::Scatter(engine::Transform& coin, float startDelay)
{
    engine::Random& random = GetWorld().Rng();
    const engine::Vector3 start = coin.Position();
    engine::Vector3 direction{random.Range(-1.0f, 1.0f), 0.0f, random.Range(-1.0f, 1.0f)};
    const float length = direction.Magnitude();
    // Both random parts can be almost zero; the coin then goes straight up and down instead of
    // being divided by a tiny length.
    direction = length > 1e-5f ? direction / length : engine::Vector3::Zero();
    const float distance = random.Range(1.0f, 2.0f);
    const float rise = random.Range(1.8f, 3.0f);
    const float bounce = random.Range(0.4f, 0.7f);
    const engine::Vector3 landing = start + direction * distance;

    using engine::Ease;
    using engine::Tweens;
    engine::Sequence sequence = Tweens::NewSequence().SetTarget(&coin).SetDelay(startDelay);
    sequence.Insert(0.0f, Tweens::MoveX(coin, landing.x, 0.4f).SetEase(Ease::Linear));
    sequence.Insert(0.0f, Tweens::MoveZ(coin, landing.z, 0.4f).SetEase(Ease::Linear));
    sequence.Insert(0.0f, Tweens::MoveY(coin, start.y + rise, 0.2f).SetEase(Ease::OutQuad));
    sequence.Insert(0.4f, Tweens::MoveY(coin, start.y, 0.2f).SetEase(Ease::InQuad));
    sequence.Insert(0.6f, Tweens::MoveY(coin, start.y + bounce, 0.25f).SetEase(Ease::OutQuad));
    sequence.Insert(0.85f, Tweens::MoveY(coin, start.y, 0.25f).SetEase(Ease::InQuad));
    if (random.Value() > 0.5f)
    {
        const float second = random.Range(0.15f, 0.3f);
        sequence.Insert(1.1f, Tweens::MoveY(coin, start.y + second, 0.2f).SetEase(Ease::OutQuad));
        sequence.Insert(1.3f, Tweens::MoveY(coin, start.y, 0.2f).SetEase(Ease::InQuad));
    }
    return sequence;
}

engine::Transform* GoldStack::MakeCoin()
{
    if (!_goldTemplate)
    {
        return nullptr;
    }
    return GetWorld().Instantiate(_goldTemplate, &GetTransform(), false);
}
} // namespace Velmora
