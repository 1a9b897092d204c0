#pragma once
// One cell of the level grid: coordinates, its existing neighbours, at most one occupant, corner and inner flags.
// Made by the GridManager as a child of the level's cell parent; the scene owns it.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "game/grid/BaseEntity.h"
#include "game/grid/Coordinates.h"

#include <string>
#include <vector>

namespace Velmora
{
class RailEntity;
class ResourceEntity;

class BaseGrid : public engine::Component
{
  public:
    enum class HouseType
    {
        UpgradeHouse = 0,
        SellHouse = 1,
    };

    // cell life
    void Init(Coordinates coords, std::vector<engine::Ref<BaseGrid>> newNeighbors8,
              std::vector<engine::Ref<BaseGrid>> newNeighbors4);
    void AddEntity(BaseEntity* newEntity, bool randomRotate);
    void RemoveEntity(bool destroy);
    void SetAsInnerGrid(bool playAnimation);
    void SetAsCorner(bool isCorner) { isCornerGrid = isCorner; }
    // Tells the grid manager that what this cell's snapshot record says may have changed.
    void OnRecordChanged() const;
    void OnDestroy() override;

    // queries
    [[nodiscard]] BaseEntity* Entity() const { return entity.Get(); }
    [[nodiscard]] bool IsEmpty() const { return entity.Get() == nullptr; }
    [[nodiscard]] bool IsHaveRail() const;
    [[nodiscard]] bool isHaveRail() const { return IsHaveRail(); }
    [[nodiscard]] bool IsOnEdge() const;
    [[nodiscard]] bool IsInnerGrid() const { return _isInnerGrid; }
    bool TryGetRailEntity(RailEntity*& railEntity) const;
    bool TryGetResourceEntity(ResourceEntity*& resourceEntity) const;
    template <class T> [[nodiscard]] bool HasEntityOfType() const
    {
        BaseEntity* present = entity.Get();
        return present != nullptr && dynamic_cast<T*>(present) != nullptr;
    }
    [[nodiscard]] bool IsHaveAnyResourceOn4Neighbors() const;
    [[nodiscard]] bool IsHaveAnyResourceOnAllNeighbors() const;
    [[nodiscard]] bool HasAtLeastThreeRailsIn4Neighbors() const;
    [[nodiscard]] RailEntity* GetRailOn4Neighbors() const;
    [[nodiscard]] RailEntity* GetRailOn8Neighbors() const;
    [[nodiscard]] std::vector<RailEntity*> GetRailsOn8Neighbors() const;
    [[nodiscard]] std::vector<RailEntity*> GetRailsOn4Neighbors() const;
    [[nodiscard]] RailEntity* GetRailWithLowestResource() const;
    [[nodiscard]] BaseEntity* GetHouseOn4Neighbors() const;
    [[nodiscard]] bool IsSurroundedByInnerGrid() const;
    [[nodiscard]] bool HasAtLeastTwoResourceIn4Neighbors() const;

    [[nodiscard]] engine::Transform* Model() const { return _model.Get(); }
    void SetModel(engine::Transform* model) { _model = model; }

    // fields (editor-set or written by the grid manager)
    HouseType selectedHouseType = HouseType::UpgradeHouse;
    std::vector<engine::Ref<BaseGrid>> neighbors8;
    std::vector<engine::Ref<BaseGrid>> neighbors4;
    engine::Ref<BaseEntity> entity;
    Coordinates coordinates;
    bool isCornerGrid = false;

  private:
    void SetNeighbors(std::vector<engine::Ref<BaseGrid>> newNeighbors8,
                      std::vector<engine::Ref<BaseGrid>> newNeighbors4);
    void HandleNeighborEntities(BaseEntity* house);
    // Editing operations: place a house template on this cell.
    void AddHouse();
    template <class T> void AddHouse(const engine::Template<T>& houseTemplate);
    [[nodiscard]] std::string CoordinatesText() const;

    engine::Ref<engine::Transform> _model;
    bool _isInnerGrid = false;
};
} // namespace Velmora
