#pragma once
// A mined piece (pool "DroppedResource"): lies on a rail until the locomotive collects it into the load. On its
// first frame it draws one of its materials, which it keeps for the rest of its life, pooled or not.

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine
{
class MeshRenderer;
}

namespace Velmora
{
class CollectableResource : public engine::Component
{
  public:
    // set in the scene
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    std::vector<engine::MaterialPtr> _materials;

    void Start() override;
};
} // namespace Velmora
