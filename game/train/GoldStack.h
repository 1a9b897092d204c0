#pragma once
// The coin pile on the gold wagon: decoration with a memory. Coin showers add coins, purchases throw about a fifth
// of them at the thing bought, and the coin count is saved so the pile looks the same after a restart.

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace Velmora
{
class GoldStack : public engine::Component
{
  public:
    // Makes the saved number of coins in place (no jump, sound or save) and unlocks the pile.
    void InitGoldStack(int stackSize);
    // A coin at the end of its shower flight joins the pile and jumps onto its place; ignored while locked.
    void RegisterItem(engine::Transform* item);
    // The spend burst after a payment: about a fifth of the pile (all of it when no gold is left, a few fresh
    // coins when the pile is empty) scatters and flies to the target.
    void RemoveItem(engine::Vector3 targetPosition);
    // Locks the pile and destroys its coins; the saved count stays.
    void Clear();

    [[nodiscard]] engine::Vector3 GetLocalTargetPosition(int index) const;
    // Detaches the coin, scatters it on the ground with a bounce or two, then jumps it to the target and
    // destroys it.
    void ScatterThenSpend(engine::Transform* item, engine::Vector3 targetPosition);
    // One coin of a coin shower, standing at the shower's origin: scatters and bounces as a spent coin does
    // (start delay up to 0.3 s), then lands on this pile through RegisterItem. Used by every shower.
    void ScatterThenRegister(engine::Transform* item);
    [[nodiscard]] bool IsStackFull() const;
    void SetMaxStackCount(int value);
    void AnimateAndDestroy(engine::Transform* item, engine::Vector3 targetPosition);

    [[nodiscard]] const std::vector<engine::Ref<engine::Transform>>& StackedItems() const { return stackedItems; }
    [[nodiscard]] bool IsLocked() const { return _isLock; }

    // set in the scene
    engine::Template<engine::Transform> _goldTemplate;
    engine::AudioClipPtr _collectSFX;
    engine::AudioClipPtr _dropSFX;
    float verticalSpacing = 0.2f;
    engine::Vector3 stackOriginOffset{0.0f, 0.5f, 0.0f};
    engine::Vector3 objectScale{0.2f, 0.2f, 0.2f};
    float jumpPower = 2.0f;
    float animationDuration = 0.5f;
    float maxRandomDelay = 0.3f;
    float spiralRadius = 0.15f;
    int itemsPerCircle = 6;

  private:
    // The shared scatter: sideways, up, down, one or two bounces. Returns the sequence for the caller's ending.
    engine::Sequence Scatter(engine::Transform& coin, float startDelay);
    engine::Transform* MakeCoin();

    std::vector<engine::Ref<engine::Transform>> stackedItems;
    bool _isLock = false;
    engine::Tween _addItemTween;
};
} // namespace Velmora
