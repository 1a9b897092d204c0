#pragma once
// The rail-grid prototype's train: stands on a start node of the square grid, plans one step at a time (straight
// to the next node, or round a bend on a quadratic Bezier arc), drives the plan while its moving flag is set and
// pulls its wagons along a sampled history of its own pose. Nothing in the game starts it.

#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "services/SquareGrid.h"

#include <deque>
#include <map>
#include <vector>

namespace app
{
class PrototypeDriveKey;
}

namespace Velmora
{
class Train : public engine::Component
{
  public:
    // Least time between two samples of the train's pose (unscaled seconds).
    static constexpr float UpdatePositionInterval = 0.01f;
    // World units per second.
    static constexpr float TrainSpeed = 4.0f;
    // Degrees per second.
    static constexpr float TrainRotationSpeed = 360.0f;

    // scene settings
    // Index of the start node in the grid's node list.
    int _startNodeId = 0;
    engine::Template<engine::GameObject> _wagonTemplate;
    int _numberOfWagons = 4;
    // Distance between neighbouring wagons, world units.
    float _wagonSpacing = 1.2f;

    // Placement on the start node, the first plan and the wagons; an empty start entry switches the train off.
    void InitializeTrain(services::SquareGrid* grid);

    void Update() override;

  private:
    // Test harnesses drive the train through this; nothing in the game sets the moving flag.
    friend struct TrainProbe;
    // Nor does the game; the desktop program's --prototype run starts and stops it from a key.
    friend class app::PrototypeDriveKey;

    static constexpr int NoNode = -1;

    void StartTrain() { _isMoving = true; }
    void StopTrain() { _isMoving = false; }

    // planning
    void FindNextNode();
    void GeneratePath();
    [[nodiscard]] services::GridNode* FindNodeAfterCorner(const services::GridNode& beforeCorner,
                                                          const services::GridNode& cornerNode) const;
    void GenerateCornerArc(const services::GridNode& beforeCorner, const services::GridNode& corner,
                           const services::GridNode& afterCorner);

    // driving
    void MoveAlongPath();
    void UpdateWagons();
    void SpawnWagons();

    // The node with that index in the grid, or null when the grid or the node is gone.
    [[nodiscard]] services::GridNode* NodeAt(int index) const;
    // The node at (x, y) when it lies inside the grid, exists and is walkable.
    [[nodiscard]] services::GridNode* WalkableNode(int x, int y) const;

    engine::Ref<services::SquareGrid> _grid;
    // Nodes are kept by their index in the grid's node list; NoNode for none.
    int _currentNode = NoNode;
    int _nextNode = NoNode;
    std::vector<engine::Vector3> _pathPoints;
    int _pathIndex = 0;
    bool _isFirstMove = true;
    bool _isMoving = false;

    // wagons, nearest first
    std::vector<engine::Ref<engine::GameObject>> _wagons;
    // Samples of the train's pose, oldest first.
    std::deque<engine::Vector3> _positionHistory;
    std::deque<engine::Quaternion> _rotationHistory;
    // Wagon index -> the wagon has begun to follow the history; never emptied.
    std::map<int, bool> _wagonStates;
    int _positionsToStore = 0;
    float _nextUpdateTime = 0.0f;
};
} // namespace Velmora
