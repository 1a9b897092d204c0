/*
 * Drives the locomotive along rail cells by moving it towards a target cell and choosing a new
 * target on each arrival. StartMovement and StopMovement only tween the speed, which Update turns
 * into distance. On arrival the target becomes the current cell and joins a bounded history, and
 * UpdateTargetGrid scores the unvisited rail neighbours by a breadth-first look-ahead.
 * InitTrainMovement should run first; without a current cell, StartMovement looks for one below
 * the locomotive.
 */
#include "game/train/TrainGridMovement.h"

#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/world/World.h"
#include "game/economy/GameManager.h"
#include "game/foundation/GameConstants.h"
#include "game/grid/BaseGrid.h"
#include "game/grid/GridNames.h"
#include "game/interface/ReloadLevelPopup.h"
#include "game/interface/UIManager.h"

#include <algorithm>
#include <limits>
#include <unordered_set>
#include <vector>

namespace Velmora
{
namespace
{
constexpr float ArrivalDistance = 0.1f;
constexpr float TopSpeedCap = 10.0f;

int RailNeighborCount(const BaseGrid& cell)
{
    int count = 0;
    for (const auto& neighbor : cell.neighbors4)
    {
        const BaseGrid* n = neighbor.Get();
        if (n != nullptr && n->isHaveRail())
        {
            ++count;
        }
    }
    return count;
}

// Update both moves to this point and measures arrival against it, so the height offset cancels
// out.
engine::Vector3 RidePoint(const BaseGrid& cell)
{
    return cell.GetTransform().Position() + engine::Vector3::Up() * OccupantHeight;
}
} // namespace

// Read when a start begins, so a changed speed takes effect at the next start. A speed of 12 is
// capped to 10.
float TrainGridMovement::MaxSpeed() const
{
    const GameManager* game = GameManager::Instance();
    const float speed = game != nullptr ? game->GetTrainSpeed() : GameConstants::BaseTrainSpeed;
    return std::min(speed, TopSpeedCap);
}

void TrainGridMovement::InitTrainMovement(BaseGrid* start, BaseGrid* next)
{
    if (start == nullptr)
    {
        return;
    }
    _currentGrid = start;
    GetTransform().SetPosition(RidePoint(*start));
    _targetGrid = next;
    if (next != nullptr)
    {
        _moveDirection = (next->GetTransform().Position() - start->GetTransform().Position()).Normalized();
    }
    if (engine::Transform* model = _modelTransform.Get())
    {
        model->SetRotation(engine::Quaternion::LookRotation(_moveDirection, engine::Vector3::Up()));
    }
    // The start cell counts as visited, which keeps it from being picked as a way forward.
    _visitedHistory.emplace_back(start);
}

void TrainGridMovement::StartMovement()
{
    // A braking tween still running would otherwise go on lowering the speed and clear the moving
    // flag when it completes.
    engine::Tweens::Kill(*this);
    _isMoving = true;
    // Begins at the present speed, so a restart during braking picks up from there instead of from
    // zero.
    engine::Tweens::To(
        this, [this] { return _currentSpeed; }, [this](float speed) { _currentSpeed = speed; }, MaxSpeed(),
        _accelerationTime)
        .SetEase(engine::Ease::OutQuad);
    if (_currentGrid.Get() == nullptr)
    {
        FindCurrentGrid();
        if (_currentGrid.Get() == nullptr)
        {
            return;
        }
    }
    // The target is chosen afresh on every start, because rails may have changed while the train
    // stood.
    UpdateTargetGrid();
}

void TrainGridMovement::StopMovement(std::optional<float> customDecelerationTime)
{
    engine::Tweens::Kill(*this);
    engine::Tweens::To(
        this, [this] { return _currentSpeed; }, [this](float speed) { _currentSpeed = speed; }, 0.0f,
        customDecelerationTime.value_or(_decelerationTime))
        .SetEase(engine::Ease::InQuad)
        .OnComplete([this] { _isMoving = false; });
}

void TrainGridMovement::FindCurrentGrid()
{
    // The ray starts one unit above the locomotive, so that a cell surface at its own height is
    // still hit.
    const engine::Vector3 origin = GetTransform().Position() + engine::Vector3::Up();
    engine::RaycastHit hit;
    BaseGrid* cell = nullptr;
    if (engine::Physics::Raycast(origin, engine::Vector3::Down(), hit) && hit.collider != nullptr)
    {
        cell = hit.collider->GetGameObject().GetComponentInParent<BaseGrid>();
    }
    if (cell == nullptr)
    {
        // Without a cell under the locomotive there is nothing to drive to: stand still.
        engine::Log::Warning("No grid cell found under the train; it stays where it is.");
        engine::Tweens::Kill(*this);
        _currentSpeed = 0.0f;
        _isMoving = false;
        return;
    }
    _currentGrid = cell;
}

void TrainGridMovement::Update()
{
    if (!_isMoving || !(_currentSpeed > 0.0f))
    {
        return;
    }
    const BaseGrid* target = _targetGrid.Get();
    if (target == nullptr)
    {
        return;
    }
    const float deltaTime = engine::Time::DeltaTime();
    const engine::Vector3 targetPoint = RidePoint(*target);
    const BaseGrid* current = _currentGrid.Get();
    // The slowdown depends on the cell being left, not the one ahead: leaving a corner at speed 5
    // with factor 0.9 gives 4.5.
    const float factor = current != nullptr && current->isCornerGrid ? _cornerSlowdownFactor : 1.0f;
    engine::Transform& transform = GetTransform();
    const engine::Vector3 position =
        engine::Vector3::MoveTowards(transform.Position(), targetPoint, _currentSpeed * factor * deltaTime);
    transform.SetPosition(position);

    // A zero direction has no rotation to look along, so the model keeps its present one.
    if (_moveDirection.SqrMagnitude() >= 9.9999994e-11f)
    {
        if (engine::Transform* model = _modelTransform.Get())
        {
            // The clamp keeps a long frame from turning past the goal: at speed 10, a 0.02 s frame
            // turns by 0.2 of the way, a 0.2 s frame by all of it.
            const float t = std::clamp(_rotationSpeed * deltaTime, 0.0f, 1.0f);
            model->SetRotation(engine::Quaternion::Lerp(
                model->Rotation(), engine::Quaternion::LookRotation(_moveDirection, engine::Vector3::Up()), t));
        }
    }

    if (engine::Vector3::Distance(position, targetPoint) < ArrivalDistance)
    {
        // The order matters: the current cell must be handed to the previous one before it is
        // overwritten by the target.
        _previousGrid = _currentGrid;
        _currentGrid = _targetGrid;
        _visitedHistory.push_back(_currentGrid);
        // The oldest cell drops out, so a loop with more cells than the history can be driven
        // round again.
        if (static_cast<int>(_visitedHistory.size()) > _visitedHistoryLength)
        {
            _visitedHistory.pop_front();
        }
        UpdateTargetGrid();
    }
}

bool TrainGridMovement::InHistory(const BaseGrid* cell) const
{
    return std::any_of(_visitedHistory.begin(), _visitedHistory.end(),
                       [cell](const engine::Ref<BaseGrid>& visited) { return visited.Get() == cell; });
}

void TrainGridMovement::UpdateTargetGrid()
{
    BaseGrid* current = _currentGrid.Get();
    if (current == nullptr)
    {
        return;
    }
    const BaseGrid* previous = _previousGrid.Get();
    std::vector<BaseGrid*> candidates;
    for (const auto& neighbor : current->neighbors4)
    {
        BaseGrid* cell = neighbor.Get();
        // The history normally holds the previous cell too, but a short history may have dropped
        // it, hence the separate test.
        if (cell != nullptr && cell->isHaveRail() && cell != previous && !InHistory(cell))
        {
            candidates.push_back(cell);
        }
    }
    // Turning back is the last resort, taken only when no unvisited rail neighbour is left.
    if (candidates.empty() && !_previousGrid.IsUnset() && _previousGrid.Get() != nullptr)
    {
        candidates.push_back(_previousGrid.Get());
        engine::Log::Info("No forward path, considering turning back.");
    }
    if (candidates.empty())
    {
        engine::Log::Info("No valid moves. Stopping train.");
        _isMoving = false;
        _currentSpeed = 0.0f;
        if (UIManager* ui = UIManager::Instance())
        {
            if (ReloadLevelPopup* popup = ui->ReloadLevelPopup())
            {
                popup->Show();
            }
        }
        return;
    }

    const engine::Vector3 from = current->GetTransform().Position();
    // Starts at the lowest float, so that even a candidate with the dead-end penalty is accepted
    // when nothing better exists.
    float bestScore = -3.4028235e38f;
    BaseGrid* best = nullptr;
    for (BaseGrid* candidate : candidates)
    {
        const PathAnalysis analysis = AnalyzePath(candidate, 5);
        const engine::Vector3 direction = (candidate->GetTransform().Position() - from).Normalized();
        const float score = ScoreCandidate(analysis, direction, _moveDirection);
        // The strict comparison lets the first neighbour win a tie.
        if (score > bestScore)
        {
            bestScore = score;
            best = candidate;
        }
    }
    _targetGrid = best;
    _moveDirection = (best->GetTransform().Position() - from).Normalized();
}

// A straight path with 4 tiles, connectivity 8 and one open end scores 100 + 30 + 10 + 5 = 145.
// The same path at a right angle gets 135, and a dead end takes 1000 off either.
float TrainGridMovement::ScoreCandidate(const PathAnalysis& analysis, engine::Vector3 direction,
                                        engine::Vector3 heading)
{
    const float angle = engine::Vector3::Angle(direction, heading);
    float score = analysis.HasDeadEnd ? -1000.0f : 0.0f;
    score += 50.0f * static_cast<float>(analysis.ConnectivityScore) /
             static_cast<float>(std::max(1, analysis.ReachableTiles));
    score += 30.0f * static_cast<float>(analysis.OpenEnds);
    score += 20.0f * static_cast<float>(analysis.Junctions);
    score += 10.0f * (1.0f - angle / 180.0f);
    // Holds up to about 25 degrees, which on a square grid means straight ahead only.
    if (engine::Vector3::Dot(direction, heading) > 0.9f)
    {
        score += 5.0f;
    }
    return score;
}

// The search is not told where the train comes from, so it also spreads back through the current
// cell. For a lone line of three cells entered at one end with depth 5, it finds 3 tiles,
// connectivity 1 + 2 + 1 = 4 and a dead end at the far cell.
TrainGridMovement::PathAnalysis TrainGridMovement::AnalyzePath(BaseGrid* startGrid, int maxDepth)
{
    PathAnalysis analysis;
    if (startGrid == nullptr)
    {
        return analysis;
    }
    // Breadth-first over rail edge neighbours; a handful of cells, so small flat containers do.
    std::vector<const BaseGrid*> visited{startGrid};
    std::vector<std::pair<const BaseGrid*, int>> queue{{startGrid, 0}};
    for (std::size_t head = 0; head < queue.size(); ++head)
    {
        // Copied rather than referenced, because the insertions below may reallocate the queue.
        const auto [cell, depth] = queue[head];
        ++analysis.ReachableTiles;
        const int railNeighbors = RailNeighborCount(*cell);
        // Cells at the depth limit are not expanded and add no connectivity; they count as open
        // ends when the rail continues there.
        if (depth >= maxDepth)
        {
            if (railNeighbors > 1 || (railNeighbors == 1 && cell != startGrid))
            {
                ++analysis.OpenEnds;
            }
            continue;
        }
        analysis.ConnectivityScore += railNeighbors;
        // The start cell is never marked as a dead end, even if it has a single rail neighbour.
        if (railNeighbors == 1 && depth >= 1 && cell != startGrid)
        {
            analysis.HasDeadEnd = true;
        }
        else if (railNeighbors >= 3)
        {
            ++analysis.Junctions;
        }
        for (const auto& neighbor : cell->neighbors4)
        {
            const BaseGrid* next = neighbor.Get();
            if (next == nullptr || !next->isHaveRail())
            {
                continue;
            }
            if (std::find(visited.begin(), visited.end(), next) == visited.end())
            {
                // Marked when queued, not when processed, so a cell reachable by two ways round a
                // loop is counted once.
                visited.push_back(next);
                queue.emplace_back(next, depth + 1);
            }
        }
    }
    return analysis;
}
} // namespace Velmora
