#pragma once
// Decoration: rocks its prop (a ship) from side to side about its local z axis for ever.

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Velmora
{
class ShipSwing : public engine::Component
{
  public:
    // Seconds of one swing from one side to the other.
    float duration = 0.4f;
    // Degrees of tilt each side of upright.
    float wobbleSizeDegrees = 5.0f;

    void Start() override;

    [[nodiscard]] const engine::Tween& Swing() const { return _swing; }

  private:
    engine::Tween _swing;
};
} // namespace Velmora
