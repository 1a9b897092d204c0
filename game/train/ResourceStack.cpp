/*
 * Stacks pooled pieces on the wagon in square layers, and sells or clears them as a whole.
 * stackedItems and _landingJumps run index for index, so each place that adds to or empties one
 * does the same to the other. _runningJumpTweens goes up in RegisterItem and down either when the
 * jump lands or when ReleasePiece ends it early. The weight panel reads the saved count, not the
 * list, so the save must be written before the panel is refreshed. Clear locks the load against
 * new pieces until InitResourcesStack unlocks it.
 */
#include "game/train/ResourceStack.h"

#include "engine/core/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/world/World.h"
#include "game/economy/GameManager.h"
#include "game/foundation/PoolManager.h"
#include "game/grid/CollectableResource.h"
#include "game/interface/SFXManager.h"
#include "game/interface/UIManager.h"
#include "game/interface/WeightPanel.h"
#include "game/save_system/SaveDataManager.h"
#include "game/train/ResourceWagon.h"
#include "game/train/TrainController.h"

#include <algorithm>
#include <utility>

namespace Velmora
{
namespace
{
// At most this many pieces fly to the house in a sale; the rest go straight back to the pool.
constexpr int MaxFlyingPieces = 20;
} // namespace

void ResourceStack::InitResourcesStack(int stackSize, ResourceWagon* resourceWagon)
{
    _resourceWagon = resourceWagon;
    PoolManager* pools = PoolManager::Instance();
    // Without a pool manager the loop does not run, and the load is unlocked empty.
    for (int i = 0; i < stackSize && pools != nullptr; ++i)
    {
        CollectableResource* piece = pools->Spawn<CollectableResource>(PoolManager::DroppedResourceKey);
        if (piece == nullptr)
        {
            break;
        }
        engine::Transform& transform = piece->GetTransform();
        transform.SetParent(&GetTransform(), false);
        transform.SetLocalScale(objectScale);
        stackedItems.emplace_back(&transform);
        // An empty tween keeps the two lists aligned; ReleasePiece then finds no active jump to
        // count off for this piece.
        _landingJumps.emplace_back();
        transform.SetLocalPosition(GetLocalTargetPosition(static_cast<int>(stackedItems.size()) - 1));
        transform.SetLocalRotation(engine::Quaternion::Identity());
    }
    UpdateWeightPanelText();
    if (resourceWagon != nullptr)
    {
        resourceWagon->CanSell = true;
    }
    _isLock = false;
}

bool ResourceStack::IsStackFull() const
{
    SaveDataManager* save = SaveDataManager::Instance();
    return save != nullptr && save->ResourcesStack()->IsStackFull();
}

void ResourceStack::RegisterItem(engine::Transform* item)
{
    if (_isLock || item == nullptr)
    {
        return;
    }
    stackedItems.emplace_back(item);
    const int index = static_cast<int>(stackedItems.size()) - 1;
    // Saved before UpdateWeightPanelText below, which would otherwise show the load without this
    // piece.
    if (SaveDataManager* save = SaveDataManager::Instance())
    {
        save->SetResourcesStackSize(static_cast<int>(stackedItems.size()));
    }
    item->SetParent(&GetTransform(), true);
    item->SetLocalRotation(engine::Quaternion::Identity());
    item->SetLocalScale(objectScale);

    const float delay = GetWorld().Rng().Range(0.0f, maxRandomDelay);
    // Counted from the start, delay included, so a piece still waiting to jump keeps
    // TryFinalizeStack from acting.
    ++_runningJumpTweens;
    const engine::Ref<ResourceStack> self(this);
    _resourceTween = engine::Tweens::LocalJump(*item, GetLocalTargetPosition(index), jumpPower, 1, animationDuration)
                         .SetDelay(delay)
                         .SetEase(engine::Ease::OutQuad)
                         .OnComplete([self] {
                             ResourceStack* stack = self.Get();
                             if (stack == nullptr)
                             {
                                 return;
                             }
                             stack->_runningJumpTweens = std::max(0, stack->_runningJumpTweens - 1);
                             if (SFXManager* sfx = SFXManager::Instance())
                             {
                                 sfx->PlaySoundEffect(stack->_collectSFX, 0.2f);
                             }
                             stack->TryFinalizeStack();
                         });
    _landingJumps.push_back(_resourceTween);

    UpdateWeightPanelText();
    if (ResourceWagon* wagon = _resourceWagon.Get())
    {
        wagon->CanSell = true;
    }
    TryFinalizeStack();
}

// Does not look at the lock. Gold is paid and onComplete runs in this same call, without waiting
// for the pieces to arrive; an empty load pays nothing and goes straight to onComplete.
void ResourceStack::RemoveItem(engine::Vector3 targetPosition, std::function<void()> onComplete)
{
    const int count = static_cast<int>(stackedItems.size());
    if (count > 0)
    {
        const int flying = std::min(count, MaxFlyingPieces);
        // With 27 pieces, indices 26 down to 20 go back to the pool here, and 19 down to 0 fly
        // below with start delays from 0 to 0.19 s.
        for (int i = count - 1; i >= flying; --i)
        {
            ReleasePiece(static_cast<std::size_t>(i));
            if (engine::Transform* piece = stackedItems[static_cast<std::size_t>(i)].Get())
            {
                ReturnToPool(*piece);
            }
        }
        for (int a = 0; a < flying; ++a)
        {
            const auto index = static_cast<std::size_t>(flying - 1 - a);
            // The landing jump must end before the flight starts, or two tweens would move the
            // same piece.
            ReleasePiece(index);
            engine::Transform* piece = stackedItems[index].Get();
            if (piece == nullptr)
            {
                continue;
            }
            piece->SetParent(nullptr, true);
            const engine::Ref<engine::Transform> flown(piece);
            engine::Tweens::Jump(*piece, targetPosition, 2.0f, 1, 0.4f)
                .SetDelay(static_cast<float>(a) * 0.01f)
                .SetEase(engine::Ease::OutQuad)
                .OnComplete([flown] {
                    // Needs only the piece, since ReturnToPool is static; the flight can finish
                    // even if this stack is destroyed.
                    if (engine::Transform* landed = flown.Get())
                    {
                        ReturnToPool(*landed);
                    }
                });
        }
        GameManager* game = GameManager::Instance();
        // During the tutorial the train's input stop is left as it is.
        if (game != nullptr && game->IsTutorialFinished())
        {
            if (TrainController* train = game->TrainController.Get())
            {
                train->_stopInputs = false;
            }
        }
        if (game != nullptr)
        {
            // Pays for the count taken at the top, so an entry whose piece has vanished is paid
            // for too.
            game->AddGold(count);
        }
        // Emptied only now, because ReleasePiece and both loops above index into these lists.
        stackedItems.clear();
        _landingJumps.clear();
        _resourceTween = {};
        if (SaveDataManager* save = SaveDataManager::Instance())
        {
            save->SetResourcesStackSize(0);
        }
        UpdateWeightPanelText();
    }
    if (onComplete)
    {
        onComplete();
    }
}

void ResourceStack::IncreaseMaxStackCount()
{
    UpdateWeightPanelText();
    if (UIManager* ui = UIManager::Instance())
    {
        if (WeightPanel* panel = ui->WeightPanel())
        {
            panel->UpgradeAnimation();
        }
    }
}

void ResourceStack::UpdateWeightPanelText()
{
    SaveDataManager* save = SaveDataManager::Instance();
    UIManager* ui = UIManager::Instance();
    if (save == nullptr || ui == nullptr)
    {
        return;
    }
    WeightPanel* panel = ui->WeightPanel();
    if (panel == nullptr)
    {
        return;
    }
    const BaseStack stack = *save->ResourcesStack();
    // The capacity test keeps a stack of 0 out of 0 from showing as full.
    const bool full = stack.CurrentStackSize >= stack.MaxStackSize && stack.MaxStackSize > 0;
    panel->SetText(stack.CurrentStackSize, stack.MaxStackSize, full);
}

// Each landing calls this after counting itself off, so with a full load the last piece to land is
// the one that refreshes the panel.
void ResourceStack::TryFinalizeStack()
{
    if (IsStackFull() && _runningJumpTweens <= 0)
    {
        UpdateWeightPanelText();
    }
}

// Unlike a sale this pays no gold and keeps the saved count, from which InitResourcesStack can
// rebuild the load later.
void ResourceStack::Clear()
{
    _isLock = true;
    // Releasing every piece ends the newest landing jump too, and counts it off.
    for (std::size_t i = stackedItems.size(); i-- > 0;)
    {
        ReleasePiece(i);
        if (engine::Transform* piece = stackedItems[i].Get())
        {
            ReturnToPool(*piece);
        }
    }
    _resourceTween.Kill();
    _resourceTween = {};
    if (ResourceWagon* wagon = _resourceWagon.Get())
    {
        wagon->CanSell = false;
    }
    stackedItems.clear();
    _landingJumps.clear();
}

engine::Vector3 ResourceStack::GetLocalTargetPosition(int index) const
{
    const int side = std::max(1, gridSize);
    const int layerSize = side * side;
    const int layer = index / layerSize;
    const int cell = index % layerSize;
    const int column = cell % side;
    const int row = cell / side;
    const float half = horizontalSpacing * static_cast<float>(side - 1) * 0.5f;
    return {stackOriginOffset.x + static_cast<float>(column) * horizontalSpacing - half,
            stackOriginOffset.y + static_cast<float>(layer) * verticalSpacing,
            stackOriginOffset.z + static_cast<float>(row) * horizontalSpacing - half};
}

// The entry stays in both lists; callers clear them when they have finished.
void ResourceStack::ReleasePiece(std::size_t index)
{
    // Tested before the kill below, after which the jump would no longer be active and would stay
    // counted.
    if (index < _landingJumps.size() && _landingJumps[index].IsActive())
    {
        _runningJumpTweens = std::max(0, _runningJumpTweens - 1);
    }
    if (engine::Transform* piece = stackedItems[index].Get())
    {
        engine::Tweens::Kill(*piece);
    }
}

void ResourceStack::ReturnToPool(engine::Transform& piece)
{
    auto* collectable = piece.GetGameObject().GetComponent<CollectableResource>();
    PoolManager* pools = PoolManager::Instance();
    // A missing pool manager also ends in destruction, so the piece does not stay behind in the
    // scene.
    if (collectable == nullptr || pools == nullptr)
    {
        engine::Destroy(&piece.GetGameObject());
        return;
    }
    pools->Return(PoolManager::DroppedResourceKey, collectable);
}
} // namespace Velmora
