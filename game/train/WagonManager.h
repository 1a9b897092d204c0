#pragma once
// The chain of wagons behind the locomotive: records the locomotive's path after every frame's updates and
// places each wagon a fixed distance behind it along that path. Order: resource wagon, gold wagon, unit wagons.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/train/PathNode.h"

#include <deque>
#include <optional>
#include <vector>

namespace Velmora
{
class WagonManager : public engine::Component
{
  public:
    // settings
    float _wagonSpacing = 1.5f;
    float _movementLerpModifier = 12.0f;
    float _rotationLerpModifier = 12.0f;
    engine::Ref<engine::Transform> _locomotive;

    void AddWagon(engine::Transform* wagonTransform);
    void RemoveWagon(engine::Transform* wagonTransform);
    [[nodiscard]] engine::Transform* GetLastWagon() const;
    // Lays a straight path of wagonCount spacings behind the locomotive. Until the chain holds that many
    // wagons, the path is kept long enough for all of them, so wagons restored one by one keep their places.
    void InitializePath(int wagonCount);
    void ClearWagons();
    [[nodiscard]] std::optional<PathNode> GetNextAvailablePathNodeAfterLastWagon() const;

    [[nodiscard]] const std::vector<engine::Ref<engine::Transform>>& Wagons() const { return _wagons; }
    [[nodiscard]] float MaxPathLength() const;
    [[nodiscard]] const std::deque<PathNode>& LocomotivePath() const { return _locomotivePath; }
    [[nodiscard]] float TotalPathLength() const { return _totalPathLength; }

    void LateUpdate() override;

  private:
    void RecordLocomotive();
    void PlaceWagons();

    std::vector<engine::Ref<engine::Transform>> _wagons;
    std::deque<PathNode> _locomotivePath;
    float _totalPathLength = 0.0f;
    engine::Vector3 _lastRecordedPosition;
    // Wagon count of the path laid at level start, held until the chain has filled up to it.
    int _reservedWagonCount = 0;
};
} // namespace Velmora
