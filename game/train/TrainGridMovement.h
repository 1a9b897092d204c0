#pragma once
// Moves the locomotive from cell centre to cell centre over the rails, choosing the next cell on arrival by a
// short look-ahead over the rail network; ramps its speed up on start and down on stop.

#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/grid/BaseGrid.h"

#include <deque>
#include <optional>

namespace Velmora
{

class TrainGridMovement : public engine::Component
{
  public:
    // Look-ahead result of one candidate cell.
    class PathAnalysis
    {
      public:
        int ReachableTiles = 0;
        int ConnectivityScore = 0;
        bool HasDeadEnd = false;
        int OpenEnds = 0;
        int Junctions = 0;
    };

    // settings
    float _accelerationTime = 1.0f;
    float _decelerationTime = 1.0f;
    float _rotationSpeed = 10.0f;
    float _cornerSlowdownFactor = 0.9f;
    engine::Ref<engine::Transform> _modelTransform;
    int _visitedHistoryLength = 20;

    void InitTrainMovement(BaseGrid* start, BaseGrid* next);
    void StartMovement();
    void StopMovement(std::optional<float> customDecelerationTime = std::nullopt);

    [[nodiscard]] float MaxSpeed() const;
    [[nodiscard]] bool IsMoving() const { return _isMoving; }
    [[nodiscard]] float CurrentSpeed() const { return _currentSpeed; }
    [[nodiscard]] BaseGrid* CurrentGrid() const { return _currentGrid.Get(); }
    [[nodiscard]] BaseGrid* TargetGrid() const { return _targetGrid.Get(); }
    [[nodiscard]] BaseGrid* PreviousGrid() const { return _previousGrid.Get(); }
    [[nodiscard]] engine::Vector3 MoveDirection() const { return _moveDirection; }

    void Update() override;

    static PathAnalysis AnalyzePath(BaseGrid* startGrid, int maxDepth);
    // Score of a candidate cell: its look-ahead, the unit direction to it and the present heading.
    static float ScoreCandidate(const PathAnalysis& analysis, engine::Vector3 direction, engine::Vector3 heading);

  private:
    void UpdateTargetGrid();
    void FindCurrentGrid();
    [[nodiscard]] bool InHistory(const BaseGrid* cell) const;

    engine::Ref<BaseGrid> _currentGrid;
    engine::Ref<BaseGrid> _targetGrid;
    engine::Ref<BaseGrid> _previousGrid;
    float _currentSpeed = 0.0f;
    bool _isMoving = false;
    engine::Vector3 _moveDirection;
    std::deque<engine::Ref<BaseGrid>> _visitedHistory;
};
} // namespace Velmora
