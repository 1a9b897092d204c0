/*
 * Links an occupant to its owner cell and passes changes of its record, its destruction included,
 * on to that cell; without a live owner they are dropped.
 */
#include "game/grid/BaseEntity.h"

#include "engine/scene/GameObject.h"
#include "game/grid/BaseGrid.h"

namespace Velmora
{
void BaseEntity::SetOwnerGrid(BaseGrid* grid)
{
    _ownerGrid = grid;
}

BaseGrid* BaseEntity::GetOwnerGrid() const
{
    return _ownerGrid.Get();
}

void BaseEntity::Start()
{
    _ownerGrid = GetComponentInParent<BaseGrid>();
}

void BaseEntity::OnDestroy()
{
    OnRecordChanged();
}

void BaseEntity::OnRecordChanged() const
{
    if (const BaseGrid* cell = GetOwnerGrid())
    {
        cell->OnRecordChanged();
    }
}
} // namespace Velmora
