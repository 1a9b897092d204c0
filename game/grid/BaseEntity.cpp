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
} // namespace Velmora
