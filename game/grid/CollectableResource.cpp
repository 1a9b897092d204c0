/*
 * On its first frame, gives the renderer one of the listed materials at random; without a renderer
 * or materials nothing changes.
 */
#include "game/grid/CollectableResource.h"

#include "engine/render/MeshRenderer.h"
#include "engine/world/World.h"

namespace Velmora
{
void CollectableResource::Start()
{
    engine::MeshRenderer* renderer = _meshRenderer.Get();
    if (renderer == nullptr || _materials.empty())
    {
        return;
    }
    const int pick = GetWorld().Rng().Range(0, static_cast<int>(_materials.size()));
    renderer->SetSharedMaterial(_materials[static_cast<std::size_t>(pick)]);
}
} // namespace Velmora
