#pragma once
// Per-run lists of what the renderer draws: enabled mesh renderers and particle effects on active objects, and
// enabled cameras. Components join in OnEnable and leave in OnDisable, so reading the lists costs nothing extra.
// The desktop renderer calls Collect* once a frame (after LateUpdate) into vectors it keeps between frames.

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/RunLocal.h"
#include "engine/render/Matrix4x4.h"
#include "engine/render/PrimitiveMesh.h"

#include <cstdint>
#include <vector>

namespace engine
{
class Camera;
class HighlightEffect;
class MeshRenderer;
class ParticleEffect;

// One mesh to draw. The colour to draw is DrawColor(): the material colour mixed towards the flash colour.
struct RenderItem
{
    Matrix4x4 world;
    Color color;               // the first material's "_Color"; white without one
    Color flashColor;          // the highlight's hit flash colour
    float flashAmount = 0.0f;  // 0 = no flash, 1 = fully the flash colour
    Color outlineColor;        // drawn only when outlineWidth > 0
    float outlineWidth = 0.0f; // world units
    MeshKind mesh = MeshKind::Cube;
    ObjectId renderer;

    [[nodiscard]] Color DrawColor() const { return Color::LerpUnclamped(color, flashColor, flashAmount); }
};

// One particle, a camera-facing square of the given world size.
struct ParticleItem
{
    Vector3 position;
    float size = 0.0f;
    Color color;
};

class RenderRegistry
{
  public:
    // The registry of the current run.
    [[nodiscard]] static RenderRegistry& Current() { return *_current; }

    // Enabled renderers on active objects; the order changes as renderers come and go.
    [[nodiscard]] const std::vector<MeshRenderer*>& Renderers() const { return _renderers; }
    // Enabled particle effects on active objects, in enable order.
    [[nodiscard]] const std::vector<ParticleEffect*>& ParticleEffects() const { return _particleEffects; }
    // Enabled cameras on active objects, in creation order.
    [[nodiscard]] const std::vector<Camera*>& Cameras() const { return _cameras; }
    // Grows whenever a renderer joins or leaves (lets a renderer keep instance buffers while nothing changed).
    [[nodiscard]] std::uint64_t Revision() const { return _revision; }

    // Advances the highlights that have something to show; those left with nothing drop off the list. The world
    // calls it once a frame, after LateUpdate.
    void AdvanceHighlights();

    // Clears `out` and fills it with one item per registered renderer.
    void CollectRenderers(std::vector<RenderItem>& out) const;
    // Clears `out` and fills it with every living particle of every registered effect.
    void CollectParticles(std::vector<ParticleItem>& out) const;

  private:
    friend class Camera;
    friend class HighlightEffect;
    friend class MeshRenderer;
    friend class ParticleEffect;

    void Add(MeshRenderer& renderer);
    void Remove(MeshRenderer& renderer);
    void Add(ParticleEffect& effect);
    void Remove(ParticleEffect& effect);
    void Add(Camera& camera);
    void Remove(Camera& camera);
    void AddActive(HighlightEffect& highlight);
    void RemoveActive(HighlightEffect& highlight);

    static inline RunLocal<RenderRegistry> _current;

    std::vector<MeshRenderer*> _renderers;
    std::vector<ParticleEffect*> _particleEffects;
    std::vector<Camera*> _cameras;
    std::vector<HighlightEffect*> _activeHighlights;
    std::uint64_t _revision = 0;
};
} // namespace engine
