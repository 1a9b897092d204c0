#pragma once
// The visible load on the resource wagon: pooled pieces ("DroppedResource") stacked in square layers. Takes pieces
// from the rails, keeps the saved load count, drives the weight panel, rebuilds from the save at level start,
// throws the load into the sell house and pays for it, and empties itself at a forced stop.

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <vector>

namespace Velmora
{
class ResourceWagon;

class ResourceStack : public engine::Component
{
  public:
    // Places the saved number of pieces at once (no jump, sound or save), sets the wagon's CanSell, unlocks.
    void InitResourcesStack(int stackSize, ResourceWagon* resourceWagon);
    // The saved load count has reached the saved capacity (a capacity of 0 or less never fills).
    [[nodiscard]] bool IsStackFull() const;
    // A piece from a rail joins the load and jumps onto its slot; ignored while the load is locked.
    void RegisterItem(engine::Transform* item);
    // The sale: up to 20 pieces fly to the target, the rest go back to the pool; pays one gold a piece, empties
    // the load and its saved count. onComplete runs in every case.
    void RemoveItem(engine::Vector3 targetPosition, std::function<void()> onComplete = {});
    // The capacity was raised in the save: show it and punch the weight panel.
    void IncreaseMaxStackCount();
    void UpdateWeightPanelText();
    // Refreshes the weight panel once more when the load is full and no landing jump runs.
    void TryFinalizeStack();
    // Locks the load and gives every piece back to the pool; the saved count stays.
    void Clear();

    // Local place of the piece with that index under the load's transform.
    [[nodiscard]] engine::Vector3 GetLocalTargetPosition(int index) const;
    [[nodiscard]] const std::vector<engine::Ref<engine::Transform>>& StackedItems() const { return stackedItems; }
    [[nodiscard]] int RunningJumpTweens() const { return _runningJumpTweens; }
    [[nodiscard]] bool IsLocked() const { return _isLock; }

    // set in the scene
    engine::AudioClipPtr _collectSFX;
    int gridSize = 3;
    float horizontalSpacing = 0.2f;
    float verticalSpacing = 0.2f;
    engine::Vector3 stackOriginOffset{0.0f, 0.5f, 0.0f};
    engine::Vector3 objectScale{0.2f, 0.2f, 0.2f};
    float jumpPower = 1.0f;
    float animationDuration = 0.5f;
    float maxRandomDelay = 0.3f;

  private:
    // A piece leaves the load: its tweens die, and a landing jump ended that way no longer counts as running.
    void ReleasePiece(std::size_t index);
    // Back to the pool, or destroyed when the piece is not a pooled one.
    static void ReturnToPool(engine::Transform& piece);

    // The pieces, oldest first, and beside each the landing jump it started with (none for a rebuilt piece).
    std::vector<engine::Ref<engine::Transform>> stackedItems;
    std::vector<engine::Tween> _landingJumps;
    bool _isLock = false;
    engine::Tween _resourceTween;
    engine::Ref<ResourceWagon> _resourceWagon;
    int _runningJumpTweens = 0;
};
} // namespace Velmora
