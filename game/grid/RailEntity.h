#pragma once
// The occupant of a rail cell: holds the dropped pieces lying on it until the locomotive collects them, and takes
// part in the track's growth by giving way once the blocks around it are mined out.

#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "game/grid/BaseEntity.h"

namespace engine
{
class GameObject;
}

namespace Velmora
{
class ResourceStack;

class RailEntity : public BaseEntity
{
  public:
    RailEntity() : BaseEntity(Kind::Rail) {}

    // The highest retry number of one give-way attempt.
    static constexpr int MaxRetryCount = 10;
    // Real seconds between two give-way tests of one attempt.
    static constexpr float RetryDelay = 0.1f;

    // Hands the pieces to the neighbouring rail that holds the fewest.
    void OnRemove() override;
    void OnAdd() override {}
    void Init(bool /*isRuntime*/) {}

    // pieces
    // A dropped piece lands on this rail: it joins the holder and jumps onto the rail at a slightly random spot.
    void MoveDroppedResourceToRail(engine::GameObject* resource);
    // Number of pieces lying on the rail (the holder's child count).
    [[nodiscard]] int ReturnDroppedResourceCount() const;
    // The locomotive entered this rail: the pieces go onto the load, in holder order, until it is full.
    void MoveDroppedResourcesToTrain(ResourceStack* stack);

    // growth
    // A neighbouring block was mined out: count the locomotive's rail entries, then try to give way.
    void SetReadyForBeingInner();
    // The give-way test; a failed test may run again after RetryDelay real seconds with retryCount + 1.
    void PerformResourceCheck(int retryCount);
    [[nodiscard]] bool IsReadyForBeingInner() const { return _isReadyForBeingInner; }
    // True once the rail has left its cell for good.
    [[nodiscard]] bool HasGivenWay() const { return _hasGivenWay; }

    [[nodiscard]] engine::Transform* DroppedResourcesParent() const { return _droppedResourcesParent.Get(); }
    void SetDroppedResourcesParent(engine::Transform* holder) { _droppedResourcesParent = holder; }

    void OnDisable() override;

    // Rail entries counted since the rail was last set waiting.
    int railCounter = 0;

  protected:
    engine::Ref<engine::Transform> _droppedResourcesParent;
    bool _isReadyForBeingInner = false;

  private:
    void IncrementRailEntryCount();
    void StopWaiting();
    // Turns the rail's cell inner without touching the grid's rail list or snapshot. Unused by the game.
    void ToInner();

    engine::Subscription _railEntrySubscription;
    bool _hasGivenWay = false;
};
} // namespace Velmora
