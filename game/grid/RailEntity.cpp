#include "game/grid/RailEntity.h"

namespace Velmora
{
int RailEntity::ReturnDroppedResourceCount() const
{
    const engine::Transform* holder = _droppedResourcesParent.Get();
    return holder != nullptr ? holder->ChildCount() : 0;
}

void RailEntity::OnRemove()
{
}
} // namespace Velmora
