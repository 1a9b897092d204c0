/*
 * Holds one cell's occupant and answers questions about the cells around it. AddEntity and
 * RemoveEntity keep the cell and its occupant linked and report each change to the GridManager,
 * which rereads the cell for its next level snapshot. The neighbour queries walk the lists stored
 * by Init, in list order, and pass over cells that no longer exist. SetAsInnerGrid can end in a
 * move: after its animation a house next to the cell may be taken over from its old cell.
 */
#include "game/grid/BaseGrid.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/world/World.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridNames.h"
#include "game/grid/RailEntity.h"
#include "game/grid/ResourceEntity.h"
#include "game/grid/SellHouse.h"
#include "game/grid/UpgradeHouse.h"

namespace Velmora
{
namespace
{
// The occupant of one cell as T, or null for a dead cell, an empty one or another type, so the
// loops over neighbours need no checks of their own.
template <class T> T* OccupantAs(const engine::Ref<BaseGrid>& cell)
{
    const BaseGrid* grid = cell.Get();
    if (grid == nullptr)
    {
        return nullptr;
    }
    return dynamic_cast<T*>(grid->Entity());
}
// The occupant of type T of the first neighbour in list order that has one.
template <class T> T* FirstOccupant(const std::vector<engine::Ref<BaseGrid>>& neighbors)
{
    for (const auto& neighbor : neighbors)
    {
        if (T* occupant = OccupantAs<T>(neighbor))
        {
            return occupant;
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> AllOccupants(const std::vector<engine::Ref<BaseGrid>>& neighbors)
{
    std::vector<T*> found;
    for (const auto& neighbor : neighbors)
    {
        if (T* occupant = OccupantAs<T>(neighbor))
        {
            found.push_back(occupant);
        }
    }
    return found;
}
} // namespace

void BaseGrid::Init(Coordinates coords, std::vector<engine::Ref<BaseGrid>> newNeighbors8,
                    std::vector<engine::Ref<BaseGrid>> newNeighbors4)
{
    coordinates = coords;
    SetNeighbors(std::move(newNeighbors8), std::move(newNeighbors4));
}

void BaseGrid::SetNeighbors(std::vector<engine::Ref<BaseGrid>> newNeighbors8,
                            std::vector<engine::Ref<BaseGrid>> newNeighbors4)
{
    neighbors8 = std::move(newNeighbors8);
    neighbors4 = std::move(newNeighbors4);
}

std::string BaseGrid::CoordinatesText() const
{
    return "(" + std::to_string(coordinates.x) + ", " + std::to_string(coordinates.y) + ")";
}

void BaseGrid::OnRecordChanged() const
{
    if (GridManager* grid = GridManager::Instance())
    {
        grid->MarkCellChanged(*this);
    }
}

void BaseGrid::OnDestroy()
{
    OnRecordChanged();
}

// A null or a second occupant is refused and the cell stays as it was. The links in both
// directions are set before the change is reported, and OnAdd comes last, so the occupant finds
// its cell, parent and position already in place.
void BaseGrid::AddEntity(BaseEntity* newEntity, bool randomRotate)
{
    if (newEntity == nullptr)
    {
        return;
    }
    if (BaseEntity* present = entity.Get())
    {
        engine::Log::Warning("Grid already has an entity!" + present->GetGameObject().Name());
        return;
    }
    entity = newEntity;
    newEntity->SetOwnerGrid(this);
    OnRecordChanged();
    engine::Transform& occupant = newEntity->GetTransform();
    occupant.SetParent(&GetTransform(), true);
    occupant.SetPosition(GetTransform().Position() + engine::Vector3{0.0f, OccupantHeight, 0.0f});
    if (randomRotate)
    {
        const float yaw = GetWorld().Rng().Range(0.0f, 90.0f);
        // Just the model turns; the occupant's own transform is not rotated.
        if (engine::Transform* model = newEntity->GetModel())
        {
            model->SetRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
        }
    }
    newEntity->OnAdd();
}

// OnRemove runs while the cell still holds the occupant, and the change is reported only once the
// link is gone, so a snapshot reads the cell as empty. With destroy false the object lives on,
// still a child of this cell, until another cell takes it in.
void BaseGrid::RemoveEntity(bool destroy)
{
    BaseEntity* present = entity.Get();
    if (present == nullptr)
    {
        engine::Log::Warning("No entity to remove!" + CoordinatesText());
        return;
    }
    present->OnRemove();
    entity.Reset();
    OnRecordChanged();
    if (destroy)
    {
        engine::Destroy(&present->GetGameObject());
    }
}

bool BaseGrid::IsHaveRail() const
{
    return HasEntityOfType<RailEntity>();
}

bool BaseGrid::IsOnEdge() const
{
    const GridManager* manager = GridManager::Instance();
    return manager != nullptr && manager->IsOnEdge(coordinates.x, coordinates.y);
}

bool BaseGrid::TryGetRailEntity(RailEntity*& railEntity) const
{
    railEntity = dynamic_cast<RailEntity*>(entity.Get());
    return railEntity != nullptr;
}

bool BaseGrid::TryGetResourceEntity(ResourceEntity*& resourceEntity) const
{
    resourceEntity = dynamic_cast<ResourceEntity*>(entity.Get());
    return resourceEntity != nullptr;
}

bool BaseGrid::IsHaveAnyResourceOn4Neighbors() const
{
    return FirstOccupant<ResourceEntity>(neighbors4) != nullptr;
}

bool BaseGrid::IsHaveAnyResourceOnAllNeighbors() const
{
    return FirstOccupant<ResourceEntity>(neighbors8) != nullptr;
}

// A corner cell of the level has just two direct neighbours and so can never reach three.
bool BaseGrid::HasAtLeastThreeRailsIn4Neighbors() const
{
    int rails = 0;
    for (const auto& neighbor : neighbors4)
    {
        if (OccupantAs<RailEntity>(neighbor) != nullptr)
        {
            ++rails;
        }
    }
    return rails >= 3;
}

RailEntity* BaseGrid::GetRailOn4Neighbors() const
{
    return FirstOccupant<RailEntity>(neighbors4);
}

RailEntity* BaseGrid::GetRailOn8Neighbors() const
{
    return FirstOccupant<RailEntity>(neighbors8);
}

std::vector<RailEntity*> BaseGrid::GetRailsOn8Neighbors() const
{
    return AllOccupants<RailEntity>(neighbors8);
}

std::vector<RailEntity*> BaseGrid::GetRailsOn4Neighbors() const
{
    return AllOccupants<RailEntity>(neighbors4);
}

// Only a strictly lower count replaces the rail found so far, so ties go to the earlier neighbour:
// counts of 3, 1 and 1 give the second rail. Null when no neighbour has a rail.
RailEntity* BaseGrid::GetRailWithLowestResource() const
{
    RailEntity* lowest = nullptr;
    int lowestCount = 0;
    for (const auto& neighbor : neighbors8)
    {
        RailEntity* rail = OccupantAs<RailEntity>(neighbor);
        if (rail == nullptr)
        {
            continue;
        }
        const int count = rail->ReturnDroppedResourceCount();
        if (lowest == nullptr || count < lowestCount)
        {
            lowest = rail;
            lowestCount = count;
        }
    }
    return lowest;
}

BaseEntity* BaseGrid::GetHouseOn4Neighbors() const
{
    for (const auto& neighbor : neighbors4)
    {
        const BaseGrid* cell = neighbor.Get();
        if (cell != nullptr && (cell->HasEntityOfType<SellHouse>() || cell->HasEntityOfType<UpgradeHouse>()))
        {
            return cell->Entity();
        }
    }
    return nullptr;
}

// Tests that the neighbours are empty, not that their inner flag is set. Missing or destroyed
// neighbours do not count against it, and a cell without neighbours gives true.
bool BaseGrid::IsSurroundedByInnerGrid() const
{
    for (const auto& neighbor : neighbors8)
    {
        const BaseGrid* cell = neighbor.Get();
        if (cell != nullptr && !cell->IsEmpty())
        {
            return false;
        }
    }
    return true;
}

bool BaseGrid::HasAtLeastTwoResourceIn4Neighbors() const
{
    int found = 0;
    for (const auto& neighbor : neighbors4)
    {
        const BaseGrid* cell = neighbor.Get();
        if (cell != nullptr && OccupantAs<ResourceEntity>(neighbor) != nullptr)
        {
            engine::Log::Info(cell->CoordinatesText() + "have 1 resource");
            // The second resource settles the answer, so the remaining neighbours are neither
            // looked at nor logged.
            if (++found >= 2)
            {
                return true;
            }
        }
    }
    return false;
}

void BaseGrid::SetAsInnerGrid(bool playAnimation)
{
    // The flag counts from now on, not from the end of the animation, and nothing in this class
    // clears it.
    _isInnerGrid = true;
    engine::Transform* model = _model.Get();
    if (model != nullptr)
    {
        model->GetGameObject().SetActive(true);
    }
    if (!playAnimation || model == nullptr)
    {
        return;
    }
    model->SetLocalScale(engine::Vector3::Zero());
    // Once the model has grown, a house next to this cell is looked up, and 0.5 seconds later it
    // is offered to this cell. Both callbacks hold handles instead of raw pointers, because the
    // cell or the house may be destroyed while they wait.
    engine::Tweens::LocalScale(*model, engine::Vector3::One(), 0.3f)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self = engine::Ref<BaseGrid>(this)] {
            BaseGrid* cell = self.Get();
            if (cell == nullptr)
            {
                return;
            }
            const engine::Ref<BaseEntity> house = cell->GetHouseOn4Neighbors();
            if (house.Get() != nullptr)
            {
                engine::Tweens::DelayedCall(
                    0.5f,
                    [self, house] {
                        if (BaseGrid* later = self.Get())
                        {
                            later->HandleNeighborEntities(house.Get());
                        }
                    },
                    true)
                    .SetTarget(cell);
            }
        });
}

// Does nothing unless at least one direct neighbour of this cell is itself an inner cell.
void BaseGrid::HandleNeighborEntities(BaseEntity* house)
{
    if (house == nullptr)
    {
        return;
    }
    bool innerNeighbor = false;
    for (const auto& neighbor : neighbors4)
    {
        const BaseGrid* cell = neighbor.Get();
        if (cell != nullptr && cell->_isInnerGrid)
        {
            innerNeighbor = true;
            break;
        }
    }
    if (!innerNeighbor)
    {
        return;
    }
    // The old cell lets go first, without destroying the house; otherwise two cells would hold the
    // same occupant.
    if (BaseGrid* from = house->GetOwnerGrid())
    {
        from->RemoveEntity(false);
    }
    AddEntity(house, false);
}

void BaseGrid::AddHouse()
{
    GridManager* manager = GridManager::Instance();
    if (manager == nullptr)
    {
        return;
    }
    // Each known type returns from its case, so the warning is reached only by a value outside the
    // enum.
    switch (selectedHouseType)
    {
    case HouseType::UpgradeHouse:
        AddHouse(manager->UpgradeHouseTemplate);
        return;
    case HouseType::SellHouse:
        AddHouse(manager->SellHouseTemplate);
        return;
    }
    engine::Log::Warning("Invalid house type selected!");
}

template <class T> void BaseGrid::AddHouse(const engine::Template<T>& houseTemplate)
{
    // Tested before instantiating, since AddEntity would refuse the new house and leave it
    // standing without a cell.
    if (!IsEmpty())
    {
        engine::Log::Warning("Grid already has an entity!");
        return;
    }
    T* house = GetWorld().Instantiate(houseTemplate, GetTransform().Position(), engine::Quaternion::Identity());
    if (house == nullptr)
    {
        return;
    }
    house->SetOwnerGrid(this);
    AddEntity(house, false);
    engine::Log::Info(houseTemplate.Name() + " added to grid at " + CoordinatesText());
}
} // namespace Velmora
