/*
 * Holds plain pointers to the enabled renderers, particle effects, cameras and active highlights,
 * and copies their state into flat lists for drawing. It owns none of them, so each must be
 * removed before it is destroyed. Renderers store their own list index for quick removal, while
 * the other lists are searched.
 */
#include "engine/render/RenderRegistry.h"

#include "engine/render/Camera.h"
#include "engine/render/HighlightEffect.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"

#include <algorithm>

namespace engine
{
void RenderRegistry::CollectRenderers(std::vector<RenderItem>& out) const
{
    // Clearing keeps the capacity, so a buffer reused between frames seldom has to allocate.
    out.clear();
    out.reserve(_renderers.size());
    for (const MeshRenderer* renderer : _renderers)
    {
        RenderItem& item = out.emplace_back();
        item.world = renderer->WorldMatrix();
        item.color = renderer->MainColor();
        item.flashColor = renderer->_flashColor;
        item.flashAmount = renderer->_flashAmount;
        item.outlineColor = renderer->_outlineColor;
        item.outlineWidth = renderer->_outlineWidth;
        item.mesh = renderer->mesh;
        item.renderer = renderer->Id();
    }
}

void RenderRegistry::CollectParticles(std::vector<ParticleItem>& out) const
{
    out.clear();
    for (const ParticleEffect* effect : _particleEffects)
    {
        effect->AppendParticles(out);
    }
}

void RenderRegistry::Add(MeshRenderer& renderer)
{
    if (renderer._registryIndex >= 0)
    {
        return;
    }
    renderer._registryIndex = static_cast<int>(_renderers.size());
    _renderers.push_back(&renderer);
    ++_revision;
}

void RenderRegistry::Remove(MeshRenderer& renderer)
{
    const int index = renderer._registryIndex;
    // Checking the slot's pointer as well as the range turns a removal of a renderer this registry
    // does not hold into a no-op.
    if (index < 0 || index >= static_cast<int>(_renderers.size()) || _renderers[index] != &renderer)
    {
        return;
    }
    // Fills the gap with the last renderer instead of shifting the rest, so list order is not
    // stable: removing A from A, B, C leaves C, B. When the renderer is itself the last, its index
    // is rewritten first, so the -1 has to come afterwards.
    MeshRenderer* last = _renderers.back();
    _renderers[index] = last;
    last->_registryIndex = index;
    _renderers.pop_back();
    renderer._registryIndex = -1;
    ++_revision;
}

void RenderRegistry::Add(ParticleEffect& effect)
{
    if (std::find(_particleEffects.begin(), _particleEffects.end(), &effect) == _particleEffects.end())
    {
        _particleEffects.push_back(&effect);
    }
}

void RenderRegistry::Remove(ParticleEffect& effect)
{
    std::erase(_particleEffects, &effect);
}

void RenderRegistry::Add(Camera& camera)
{
    if (std::find(_cameras.begin(), _cameras.end(), &camera) != _cameras.end())
    {
        return;
    }
    // Keeps cameras in ascending Serial order, whatever order they were enabled in.
    const auto place = std::upper_bound(_cameras.begin(), _cameras.end(), &camera,
                                        [](const Camera* a, const Camera* b) { return a->Serial() < b->Serial(); });
    _cameras.insert(place, &camera);
}

void RenderRegistry::Remove(Camera& camera)
{
    std::erase(_cameras, &camera);
}

// Does not check for duplicates: a highlight added twice would advance twice per call.
void RenderRegistry::AddActive(HighlightEffect& highlight)
{
    _activeHighlights.push_back(&highlight);
}

void RenderRegistry::RemoveActive(HighlightEffect& highlight)
{
    std::erase(_activeHighlights, &highlight);
}

void RenderRegistry::AdvanceHighlights()
{
    // Advance returning false drops the highlight. It must not add to or remove from this list
    // itself, as that would invalidate the running iteration.
    std::erase_if(_activeHighlights, [](HighlightEffect* highlight) { return !highlight->Advance(); });
}
} // namespace engine
