#pragma once
// Base of every cell occupant (rail, resource block, sell house, wagon shop). The occupant's object is a child of
// its owner cell's object; the cell holds the occupant through a handle.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Velmora
{
class BaseGrid;

class BaseEntity : public engine::Component
{
  public:
    // The occupant kinds, so hot loops (the level snapshot) can tell them apart without a cast.
    enum class Kind
    {
        Rail,
        Resource,
        SellHouse,
        UpgradeHouse,
    };
    explicit BaseEntity(Kind kind) : _kind(kind) {}
    [[nodiscard]] Kind GetKind() const { return _kind; }

    // Called when the occupant leaves its cell.
    virtual void OnRemove() = 0;
    // Called after the occupant has been attached to a cell.
    virtual void OnAdd() = 0;

    [[nodiscard]] engine::Transform* GetModel() const { return _model.Get(); }
    void SetModel(engine::Transform* model) { _model = model; }
    void SetOwnerGrid(BaseGrid* grid);
    [[nodiscard]] BaseGrid* GetOwnerGrid() const;

    // The owner cell is the nearest cell among this object and its parents.
    void Start() override;
    // A cell whose occupant dies without leaving it now reads as empty.
    void OnDestroy() override;

  protected:
    // Called after a change to what the owner cell's snapshot record says of this occupant.
    void OnRecordChanged() const;

    const Kind _kind;
    engine::Ref<BaseGrid> _ownerGrid;
    engine::Ref<engine::Transform> _model;
};
} // namespace Velmora
