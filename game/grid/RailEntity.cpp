#include "game/grid/RailEntity.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/world/World.h"
#include "game/grid/BaseGrid.h"

#include <vector>

namespace Velmora
{
int RailEntity::ReturnDroppedResourceCount() const
{
    const engine::Transform* holder = _droppedResourcesParent.Get();
    return holder != nullptr ? holder->ChildCount() : 0;
}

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
    piece.SetLocalScale({holderScale.x != 0.0f ? scale.x / holderScale.x : 0.0f,
                         holderScale.y != 0.0f ? scale.y / holderScale.y : 0.0f,
                         holderScale.z != 0.0f ? scale.z / holderScale.z : 0.0f});

    engine::Random& random = GetWorld().Rng();
    const int a = random.Range(1, 99);
    const float dx = random.Range(-0.3f, 0.3f);
    const float dz = random.Range(-0.3f, 0.3f);
    const engine::Vector3 rail = GetTransform().Position();
    const engine::Vector3 landing{rail.x + dx, rail.y - 0.3f - static_cast<float>(a) / 10000.0f, rail.z + dz};
    engine::Tweens::Jump(piece, landing, 1.0f, 1, 0.3f);
}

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
    const std::vector<engine::Transform*> pieces = holder->Children();
    for (engine::Transform* piece : pieces)
    {
        target->MoveDroppedResourceToRail(&piece->GetGameObject());
    }
}
} // namespace Velmora
