/*
 * Handles the two jobs of a rail: holding dropped pieces and giving up its cell to the inner area.
 * Pieces are children of one holder, and they leave it for the train's stack or, on removal, for
 * another rail. A rail told to get ready counts train entries through a subscription, then checks
 * its neighbours and gives way, retries later or stays. _hasGivenWay makes giving way final, so
 * late retries do nothing.
 */
#include "game/grid/RailEntity.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/world/World.h"
#include "game/grid/BaseGrid.h"
#include "game/grid/GridManager.h"
#include "game/save_system/SaveDataManager.h"
#include "game/train/ResourceStack.h"
#include "game/train/TrainController.h"

#include <vector>

namespace Velmora
{
namespace
{
int SavedUnitWagonCount()
{
    SaveDataManager* save = SaveDataManager::Instance();
    return save != nullptr ? save->UnitWagonCount() : 0;
}
} // namespace

// pieces

int RailEntity::ReturnDroppedResourceCount() const
{
    const engine::Transform* holder = _droppedResourcesParent.Get();
    return holder != nullptr ? holder->ChildCount() : 0;
}

// Moves the piece under this rail's holder without a visible jump in position, turn or size, then
// lets it hop to a random spot near the rail.
void RailEntity::MoveDroppedResourceToRail(engine::GameObject* resource)
{
    engine::Transform* holder = _droppedResourcesParent.Get();
    if (resource == nullptr || holder == nullptr)
    {
        return;
    }
    engine::Transform& piece = resource->GetTransform();
    const engine::Vector3 position = piece.Position();
    const engine::Quaternion rotation = piece.Rotation();
    const engine::Vector3 scale = piece.LossyScale();
    piece.SetParent(holder, false);
    piece.SetPositionAndRotation(position, rotation);
    const engine::Vector3 holderScale = holder->LossyScale();
    // Local scale is the old world scale divided by the holder's: 0.5 under a holder of 2 becomes
    // 0.25. A flattened holder axis gives 0 instead of a division by zero.
    piece.SetLocalScale({holderScale.x != 0.0f ? scale.x / holderScale.x : 0.0f,
                         holderScale.y != 0.0f ? scale.y / holderScale.y : 0.0f,
                         holderScale.z != 0.0f ? scale.z / holderScale.z : 0.0f});

    engine::Random& random = GetWorld().Rng();
    const int a = random.Range(1, 99);
    const float dx = random.Range(-0.3f, 0.3f);
    const float dz = random.Range(-0.3f, 0.3f);
    const engine::Vector3 rail = GetTransform().Position();
    // The random term lowers each piece by a tiny amount, 0.005 for a = 50, so pieces landing on
    // the same rail seldom share exactly one height.
    const engine::Vector3 landing{rail.x + dx, rail.y - 0.3f - static_cast<float>(a) / 10000.0f, rail.z + dz};
    engine::Tweens::Jump(piece, landing, 1.0f, 1, 0.3f);
}

void RailEntity::MoveDroppedResourcesToTrain(ResourceStack* stack)
{
    engine::Transform* holder = _droppedResourcesParent.Get();
    if (stack == nullptr || holder == nullptr || holder->ChildCount() == 0)
    {
        return;
    }
    // The load re-parents each piece it takes: walk a copy of the holder's children.
    const std::vector<engine::Transform*> pieces = holder->Children();
    for (engine::Transform* piece : pieces)
    {
        // Asked before each piece, so whatever does not fit stays on this rail.
        if (stack->IsStackFull())
        {
            return;
        }
        stack->RegisterItem(piece);
    }
}

// Passes the pieces to the rail its cell picks as holding the least. With no such rail they stay
// under this holder.
void RailEntity::OnRemove()
{
    const BaseGrid* cell = GetOwnerGrid();
    RailEntity* target = cell != nullptr ? cell->GetRailWithLowestResource() : nullptr;
    if (target == nullptr)
    {
        engine::Log::Warning("No nearby RailEntity found to transfer resources.");
        return;
    }
    engine::Transform* holder = _droppedResourcesParent.Get();
    if (holder == nullptr)
    {
        return;
    }
    // Each move takes a child out of the holder, so the loop needs its own copy of the list.
    const std::vector<engine::Transform*> pieces = holder->Children();
    for (engine::Transform* piece : pieces)
    {
        target->MoveDroppedResourceToRail(&piece->GetGameObject());
    }
}

// growth

void RailEntity::SetReadyForBeingInner()
{
    _isReadyForBeingInner = true;
    OnRecordChanged();
    // The callback holds a reference, not a bare pointer, so an entry raised after the rail is
    // gone does nothing.
    const engine::Ref<RailEntity> self(this);
    _railEntrySubscription = TrainController::onEveryNewRailEntry->Join([self] {
        if (RailEntity* rail = self.Get())
        {
            rail->IncrementRailEntryCount();
        }
    });
}

void RailEntity::IncrementRailEntryCount()
{
    ++railCounter;
    // With 3 saved wagons the limit is 11: the first 11 entries only count and the 12th acts.
    // Without a save the limit is 8.
    if (railCounter <= SavedUnitWagonCount() + 8)
    {
        return;
    }
    const BaseGrid* cell = GetOwnerGrid();
    // A resource beside the rail calls off the wait, and the rail stays in place.
    if (cell != nullptr && cell->IsHaveAnyResourceOn4Neighbors())
    {
        StopWaiting();
        return;
    }
    PerformResourceCheck(0);
    // Waiting ends whatever the check decided. A retry it scheduled runs on its own timer and
    // needs no further train entries.
    StopWaiting();
}

void RailEntity::StopWaiting()
{
    _isReadyForBeingInner = false;
    OnRecordChanged();
    railCounter = 0;
    _railEntrySubscription.Leave();
}

// Gives way when no neighbour holds a resource and the cell is not on the edge. Otherwise it tries
// again later, unless the cell is a corner, has three rails beside it or the retries are used up.
// Counting starts at 0, so there are at most MaxRetryCount + 1 checks.
void RailEntity::PerformResourceCheck(int retryCount)
{
    BaseGrid* cell = GetOwnerGrid();
    if (_hasGivenWay || cell == nullptr || cell->neighbors8.empty())
    {
        return;
    }
    if (!cell->IsHaveAnyResourceOnAllNeighbors() && !cell->IsOnEdge())
    {
        // Set before anything is removed, so a check arriving during or after the removal returns
        // at once.
        _hasGivenWay = true;
        if (GridManager* grid = GridManager::Instance())
        {
            grid->RemoveRail(this);
        }
        cell->RemoveEntity(true);
        cell->SetAsInnerGrid(true);
        return;
    }
    if (cell->HasAtLeastThreeRailsIn4Neighbors() || cell->isCornerGrid || retryCount >= MaxRetryCount)
    {
        return;
    }
    const engine::Ref<RailEntity> self(this);
    engine::Tweens::DelayedCall(
        RetryDelay,
        [self, retryCount] {
            if (RailEntity* rail = self.Get())
            {
                rail->PerformResourceCheck(retryCount + 1);
            }
        },
        true)
        .SetTarget(this);
}

// Gives way at once, without looking at neighbours. The cell is fetched before the rail is
// detached and destroyed, because it is still needed afterwards. Unlike the check above, this
// method itself calls neither RemoveRail nor RemoveEntity.
void RailEntity::ToInner()
{
    _isReadyForBeingInner = true;
    OnRecordChanged();
    BaseGrid* cell = GetOwnerGrid();
    _hasGivenWay = true;
    GetTransform().SetParent(nullptr, true);
    engine::Destroy(&GetGameObject());
    if (cell != nullptr)
    {
        cell->SetAsInnerGrid(true);
    }
}

// A disabled rail stops counting entries, though its waiting flag and counter keep their values.
void RailEntity::OnDisable()
{
    _railEntrySubscription.Leave();
}
} // namespace Velmora
