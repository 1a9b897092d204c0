/*
 * Creates child objects and colliders for the scene code; Part gets its object from Holder, so
 * both attach children in the same way.
 */
#include "content/SceneBuilders.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/world/World.h"

namespace content
{
engine::GameObject* Part(engine::GameObject& parent, std::string name, engine::MeshKind mesh,
                         const engine::MaterialPtr& material, engine::Vector3 position, engine::Vector3 scale)
{
    engine::GameObject* part = Holder(parent, std::move(name));
    // Applied after parenting, so both values are relative to the parent and scale with it.
    part->GetTransform().SetLocalPosition(position);
    part->GetTransform().SetLocalScale(scale);
    part->AddComponent<engine::MeshRenderer>(mesh, material);
    return part;
}

engine::GameObject* Holder(engine::GameObject& parent, std::string name)
{
    engine::GameObject* holder = parent.GetWorld().CreateGameObject(std::move(name));
    // With false the child keeps its local pose and lands at the parent's origin; keeping its
    // world pose would leave it where it was created.
    holder->GetTransform().SetParent(&parent.GetTransform(), false);
    return holder;
}

engine::BoxCollider* AddBox(engine::GameObject& object, engine::Vector3 size, bool trigger,
                            std::optional<engine::Vector3> center)
{
    auto* box = object.AddComponent<engine::BoxCollider>();
    box->size = size;
    if (center.has_value())
    {
        box->center = *center;
    }
    box->isTrigger = trigger;
    return box;
}
} // namespace content
