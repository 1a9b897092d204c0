#pragma once
// Outline and hit flash for an object and its children: the renderer outlines every mesh below while the outline
// is on, and a hit flash mixes them towards the flash colour, held for a moment, then fading out (game time).
// Only effects with something to show (a flash running, an outline on, or one to clear) sit on the run's list of
// active highlights, which the world advances once a frame after LateUpdate; an idle effect costs nothing a frame.

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace engine
{
class HighlightEffect final : public Component
{
  public:
    // outline
    void SetOutlineEnabled(bool enabled);
    [[nodiscard]] bool OutlineEnabled() const { return _outlineEnabled; }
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

    void OnEnable() override;
    void OnDisable() override;

    // Writes this frame's flash and outline into the renderers below; false once there is nothing left to show.
    [[nodiscard]] bool Advance();

  private:
    void Apply(float flashAmount, bool outline);
    // Puts the effect on the run's active list while it is enabled on an active object.
    void Activate();

    bool _outlineEnabled = false;
    bool _listed = false;

    std::int64_t _flashStartUs = -1;
    // What was last written into the renderers, to skip unchanged frames.
    float _appliedFlash = 0.0f;
    bool _appliedOutline = false;
};
} // namespace engine
