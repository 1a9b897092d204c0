#pragma once
// Outline and hit flash for an object and its children: the renderer outlines every mesh below while the outline
// is on, and a hit flash mixes them towards the flash colour, held for a moment, then fading out (game time).
// The component writes its state into the MeshRenderers below it in LateUpdate, only while something changes.

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace engine
{
class HighlightEffect final : public Component
{
  public:
    // outline
    bool outlineEnabled = false;
    Color outlineColor = Color::White();
    float outlineWidth = 0.03f;

    // hit flash: full intensity for hitFlashHold seconds, then a linear fade over hitFlashFade seconds
    Color hitFlashColor = Color::White();
    float hitFlashIntensity = 1.0f;
    float hitFlashHold = 0.05f;
    float hitFlashFade = 0.25f;

    // Starts the hit flash from full intensity, also when one is running.
    void PlayHitFlash();
    [[nodiscard]] bool IsFlashing() const { return FlashAmount() > 0.0f; }
    // Current flash intensity, 0 when no flash runs.
    [[nodiscard]] float FlashAmount() const;

    void LateUpdate() override;
    void OnDisable() override;

  private:
    void Apply(float flashAmount, bool outline);

    std::int64_t _flashStartUs = -1;
    // What was last written into the renderers, to skip unchanged frames.
    float _appliedFlash = 0.0f;
    bool _appliedOutline = false;
};
} // namespace engine
