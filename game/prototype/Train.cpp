/*
 * Moves a train from node to node over the grid and lets its wagons trail behind. InitializeTrain
 * has to come first: it places the train, plans the first step and spawns the wagons. Update then
 * alternates between planning and driving: FindNextNode picks a node, GeneratePath turns it into
 * points, and MoveAlongPath consumes them until _pathIndex passes the end. UpdateWagons follows
 * each move, records the train's pose and steers the wagons toward older samples of it, or behind
 * the vehicle ahead while the history is too short.
 */
#include "game/prototype/Train.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/world/World.h"
#include "game/prototype/GridCell.h"

#include <array>
#include <cstddef>
#include <limits>

namespace Velmora
{
namespace
{
// Distance the train covers between two samples at full speed; sample counts are measured in it.
constexpr float SampleSpacing = Train::TrainSpeed * Train::UpdatePositionInterval;
// A zero direction is one whose squared length is below this.
constexpr float ZeroDirectionSqr = 1e-10f;
// The train is not snapped onto a point; within this distance it goes on to the next one from
// where it stands.
constexpr float ArrivalDistance = 0.1f;
// Scores below this would turn the train back where it came from.
constexpr float LeastTurnScore = -0.1f;
// Half a node spacing at a node radius of 0.5: where a bend's arc begins and ends, measured from its centre.
constexpr float CornerArcReach = 0.5f;
// Twice the train's speed, so that a wagon that has fallen behind can catch up.
constexpr float WagonSpeed = 8.0f;
constexpr float WagonRotationSpeed = 1440.0f;
// Samples over which a wagon blends from its fallback pose into the history the first time it reads it.
constexpr float HistoryBlendSamples = 10.0f;

// Three linear blends make the curve; at t = 0.5 the result is a quarter of p0, half of control
// and a quarter of p2.
engine::Vector3 QuadraticBezier(engine::Vector3 p0, engine::Vector3 control, engine::Vector3 p2, float t)
{
    return engine::Vector3::Lerp(engine::Vector3::Lerp(p0, control, t), engine::Vector3::Lerp(control, p2, t), t);
}

float UnscaledTime(const engine::World& world)
{
    return static_cast<float>(world.RealtimeSinceStartup());
}
} // namespace

void Train::InitializeTrain(services::SquareGrid* grid)
{
    _grid = grid;
    const services::GridNode* start = grid != nullptr ? grid->GetNodeByIndex(_startNodeId) : nullptr;
    if (start == nullptr)
    {
        SetEnabled(false);
        return;
    }
    _currentNode = start->Index();
    _nextUpdateTime = UnscaledTime(GetWorld());
    GetTransform().SetPosition(grid->NodePosition(*start));
    // The history spans the whole string of wagons: 4 wagons times 1.2 units is 4.8 units, or
    // about 120 samples 0.04 units apart.
    _positionsToStore = engine::Mathf::CeilToInt(_wagonSpacing * static_cast<float>(_numberOfWagons) / SampleSpacing);
    FindNextNode();
    SpawnWagons();
}

void Train::Update()
{
    if (!_isMoving)
    {
        return;
    }
    if (_pathPoints.empty() || _pathIndex >= static_cast<int>(_pathPoints.size()))
    {
        // Planning takes a frame of its own: neither train nor wagons move until the next Update.
        FindNextNode();
        return;
    }
    MoveAlongPath();
    UpdateWagons();
}

services::GridNode* Train::NodeAt(int index) const
{
    const services::SquareGrid* grid = _grid.Get();
    return grid != nullptr && index != NoNode ? grid->GetNodeByIndex(index) : nullptr;
}

services::GridNode* Train::WalkableNode(int x, int y) const
{
    const services::SquareGrid* grid = _grid.Get();
    if (grid == nullptr || x < 0 || y < 0 || x >= grid->Width() || y >= grid->Depth())
    {
        return nullptr;
    }
    services::GridNode* node = grid->GetNode(x, y);
    return node != nullptr && node->Walkable() ? node : nullptr;
}

// Tries the four edge neighbours of the current node and takes the walkable one that lies closest
// to the train's heading. With no candidate the train stops; the node stays current, so starting
// it again repeats the search.
void Train::FindNextNode()
{
    const services::GridNode* current = NodeAt(_currentNode);
    if (current == nullptr)
    {
        return;
    }
    const services::SquareGrid& grid = *_grid.Get();
    const services::GridCoordinates at = grid.CoordinatesOf(current->Index());
    // Directions are measured between node centres, not from the train, which may already stand
    // past the node at the end of an arc.
    const engine::Vector3 from = grid.NodePosition(*current);
    const engine::Vector3 heading = GetTransform().Forward();

    static constexpr std::array<services::GridCoordinates, 4> Offsets{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
    const services::GridNode* candidate = nullptr;
    float bestScore = std::numeric_limits<float>::lowest();
    for (const services::GridCoordinates offset : Offsets)
    {
        const services::GridNode* neighbour = WalkableNode(at.x + offset.x, at.y + offset.y);
        if (neighbour == nullptr)
        {
            continue;
        }
        const engine::Vector3 direction = (grid.NodePosition(*neighbour) - from).Normalized();
        if (_isFirstMove)
        {
            // The first step only goes along world forward; nothing else is a candidate.
            if (engine::Vector3::NearlyEqual(direction, engine::Vector3::Forward(), ZeroDirectionSqr))
            {
                // Cleared only once a forward neighbour is found; without one the train stops and
                // the next attempt is again a first move.
                _isFirstMove = false;
                _nextNode = neighbour->Index();
                GeneratePath();
                return;
            }
            continue;
        }
        // Ties keep the earlier offset, and a turn back never scores enough.
        const float score = engine::Vector3::Dot(direction, heading);
        // With an exact heading, straight on scores 1, a side turn 0 and back -1. The slack below
        // 0 keeps a side turn possible while the train has not quite finished turning.
        if (score >= LeastTurnScore && score > bestScore)
        {
            bestScore = score;
            candidate = neighbour;
        }
    }
    if (candidate != nullptr)
    {
        _nextNode = candidate->Index();
        GeneratePath();
    }
    else
    {
        StopTrain();
    }
}

// Replaces the plan with either the centre of the next node or the five points of an arc. With no
// next node the plan stays empty, which sends Update back to planning.
void Train::GeneratePath()
{
    _pathPoints.clear();
    _pathIndex = 0;
    const services::GridNode* current = NodeAt(_currentNode);
    const services::GridNode* next = NodeAt(_nextNode);
    if (next == nullptr)
    {
        return;
    }
    const engine::GameObject* cellObject = next->CellObject();
    const GridCell* cell = cellObject != nullptr ? cellObject->GetComponent<GridCell>() : nullptr;
    // An arc needs both the way in and the way out. If either is unknown, the train drives to the
    // bend's centre instead.
    if (cell != nullptr && cell->IsCorner() && current != nullptr)
    {
        if (const services::GridNode* after = FindNodeAfterCorner(*current, *next))
        {
            GenerateCornerArc(*current, *next, *after);
            return;
        }
        engine::Log::Warning("Could not find node after corner!");
    }
    _pathPoints.push_back(_grid->NodePosition(*next));
}

// Looks only sideways of the way in. From (2, 3) into (3, 3) the incoming step is (1, 0), which
// leaves (3, 4) and (3, 2) to try; a node flagged as a bend has just one of them walkable, so the
// first hit is the one.
services::GridNode* Train::FindNodeAfterCorner(const services::GridNode& beforeCorner,
                                               const services::GridNode& cornerNode) const
{
    const services::SquareGrid& grid = *_grid.Get();
    const services::GridCoordinates corner = grid.CoordinatesOf(cornerNode.Index());
    const services::GridCoordinates before = grid.CoordinatesOf(beforeCorner.Index());
    const services::GridCoordinates incoming{corner.x - before.x, corner.y - before.y};
    const services::GridCoordinates reverse{-incoming.x, -incoming.y};

    static constexpr std::array<services::GridCoordinates, 4> Directions{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    for (const services::GridCoordinates direction : Directions)
    {
        if (direction == incoming || direction == reverse)
        {
            continue;
        }
        if (services::GridNode* after = WalkableNode(corner.x + direction.x, corner.y + direction.y))
        {
            return after;
        }
    }
    return nullptr;
}

// With the centre at (3, 0, 3), arriving along x and leaving along z, the arc runs from (2.5, 0,
// 3) through (2.875, 0, 3.125) to (3, 0, 3.5). The centre is only the control point.
void Train::GenerateCornerArc(const services::GridNode& beforeCorner, const services::GridNode& corner,
                              const services::GridNode& afterCorner)
{
    const services::SquareGrid& grid = *_grid.Get();
    const engine::Vector3 centre = grid.NodePosition(corner);
    const engine::Vector3 in = (centre - grid.NodePosition(beforeCorner)).Normalized();
    const engine::Vector3 out = (grid.NodePosition(afterCorner) - centre).Normalized();
    const engine::Vector3 p0 = centre - in * CornerArcReach;
    const engine::Vector3 p2 = centre + out * CornerArcReach;
    _pathPoints.push_back(p0);
    _pathPoints.push_back(QuadraticBezier(p0, centre, p2, 0.25f));
    _pathPoints.push_back(QuadraticBezier(p0, centre, p2, 0.5f));
    _pathPoints.push_back(QuadraticBezier(p0, centre, p2, 0.75f));
    _pathPoints.push_back(p2);
}

void Train::MoveAlongPath()
{
    const float dt = GetWorld().DeltaTime();
    engine::Transform& transform = GetTransform();
    const engine::Vector3 target = _pathPoints[static_cast<std::size_t>(_pathIndex)];
    const engine::Vector3 direction = (target - transform.Position()).Normalized();
    if (!direction.IsNearlyZero(ZeroDirectionSqr))
    {
        transform.SetRotation(engine::Quaternion::RotateTowards(
            transform.Rotation(), engine::Quaternion::LookRotation(direction), TrainRotationSpeed * dt));
    }
    transform.SetPosition(engine::Vector3::MoveTowards(transform.Position(), target, TrainSpeed * dt));
    if (engine::Vector3::Distance(transform.Position(), target) < ArrivalDistance)
    {
        ++_pathIndex;
        if (_pathIndex >= static_cast<int>(_pathPoints.size()))
        {
            // The plan is used up: the node reached becomes the base for the next one, which the
            // next Update makes.
            _currentNode = _nextNode;
            _nextNode = NoNode;
        }
    }
}

void Train::UpdateWagons()
{
    const float dt = GetWorld().DeltaTime();
    const float now = UnscaledTime(GetWorld());
    const engine::Transform& train = GetTransform();
    if (now >= _nextUpdateTime)
    {
        _positionHistory.push_back(train.Position());
        _rotationHistory.push_back(train.Rotation());
        if (static_cast<int>(_positionHistory.size()) > _positionsToStore)
        {
            // Both queues are trimmed together, so one index gives position and rotation of the
            // same moment.
            _positionHistory.pop_front();
            _rotationHistory.pop_front();
        }
        _nextUpdateTime = now + UpdatePositionInterval;
    }

    // Samples between neighbouring wagons: 1.2 / 0.04 rounds to 30, so the second wagon reads 60
    // samples back.
    const int stride = engine::Mathf::RoundToInt(_wagonSpacing / SampleSpacing);
    const int count = static_cast<int>(_positionHistory.size());
    const engine::Transform* reference = &train;
    for (int i = 0; i < static_cast<int>(_wagons.size()); ++i)
    {
        engine::GameObject* wagon = _wagons[static_cast<std::size_t>(i)].Get();
        if (wagon == nullptr)
        {
            // A missing wagon keeps its slot: those behind still read at their own distance, while
            // reference stays on the last one present.
            continue;
        }
        const int back = stride * (i + 1);
        engine::Vector3 targetPosition = reference->Position() - reference->Forward() * _wagonSpacing;
        engine::Quaternion targetRotation = reference->Rotation();
        if (count > back)
        {
            // The newest sample is at count - 1. With 100 samples the first wagon, 30 back, reads
            // index 69; the test above keeps the index from going below 0.
            const auto j = static_cast<std::size_t>(count - 1 - back);
            if (_wagonStates.contains(i))
            {
                targetPosition = _positionHistory[j];
                targetRotation = _rotationHistory[j];
            }
            else
            {
                // The first read of the history: blend in from the fallback pose rather than jump.
                const float blend = engine::Mathf::Clamp01(static_cast<float>(count - back) / HistoryBlendSamples);
                targetPosition = engine::Vector3::Lerp(targetPosition, _positionHistory[j], blend);
                targetRotation = engine::Quaternion::Lerp(reference->Rotation(), _rotationHistory[j], blend);
                _wagonStates[i] = true;
            }
        }
        engine::Transform& wagonTransform = wagon->GetTransform();
        // The step is limited, so a jump in the target shows as a quick catch-up: about 0.13 units
        // at most in a frame of 1/60 second.
        wagonTransform.SetPosition(
            engine::Vector3::MoveTowards(wagonTransform.Position(), targetPosition, WagonSpeed * dt));
        wagonTransform.SetRotation(
            engine::Quaternion::RotateTowards(wagonTransform.Rotation(), targetRotation, WagonRotationSpeed * dt));
        reference = &wagonTransform;
    }
}

void Train::SpawnWagons()
{
    _positionHistory.clear();
    _rotationHistory.clear();
    if (!_wagonTemplate)
    {
        if (_numberOfWagons > 0)
        {
            engine::Log::Warning("Train has no wagon template; it runs without wagons.");
        }
        return;
    }
    const engine::Transform& train = GetTransform();
    for (int i = 0; i < _numberOfWagons; ++i)
    {
        const engine::Vector3 position = train.Position() - train.Forward() * _wagonSpacing * static_cast<float>(i + 1);
        if (engine::GameObject* wagon = GetWorld().Instantiate(_wagonTemplate, position, train.Rotation()))
        {
            _wagons.emplace_back(wagon);
        }
    }
}
} // namespace Velmora
