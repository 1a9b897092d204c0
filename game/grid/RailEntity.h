#pragma once
// The occupant of a rail cell: holds the dropped pieces lying on it and takes part in the track's growth.

#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "game/grid/BaseEntity.h"

namespace engine
{
class GameObject;
}

namespace Velmora
{
class RailEntity : public BaseEntity
{
  public:
    RailEntity() : BaseEntity(Kind::Rail) {}

    static constexpr int MaxRetryCount = 10;

    void OnRemove() override;
    void OnAdd() override {}
    void Init(bool /*isRuntime*/) {}

    // A dropped piece lands on this rail: it joins the holder and jumps onto the rail at a slightly random spot.
    void MoveDroppedResourceToRail(engine::GameObject* resource);
    // Number of pieces lying on the rail (the holder's child count).
    [[nodiscard]] int ReturnDroppedResourceCount() const;
    [[nodiscard]] bool IsReadyForBeingInner() const { return _isReadyForBeingInner; }
    [[nodiscard]] engine::Transform* DroppedResourcesParent() const { return _droppedResourcesParent.Get(); }
    void SetDroppedResourcesParent(engine::Transform* holder) { _droppedResourcesParent = holder; }

    int railCounter = 0;

  protected:
    engine::Ref<engine::Transform> _droppedResourcesParent;
    bool _isReadyForBeingInner = false;
};
} // namespace Velmora
