#pragma once
// The heads-up panel of the resource wagon's load: a bar and "{0} / {1}", or a red pulsing "MAX" when full.

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine
{
class Image;
class Slider;
class Text;
} // namespace engine

namespace Velmora
{
class WeightPanel : public engine::Component
{
  public:
    // The background's colour while not full, RGBA (65, 63, 99, 250).
    static constexpr engine::Color NormalColor = engine::Color::FromRgba255(65, 63, 99, 250);
    static constexpr engine::Color FullColor{1.0f, 0.0f, 0.0f, 0.5f};

    // Shows the load; a full one keeps the slider where it was.
    void SetText(int currentValue, int maxValue, bool isFull);
    // Punches the panel (the capacity grew).
    void UpgradeAnimation();

    // set in the scene
    engine::Ref<engine::Slider> _weightSlider;
    engine::Ref<engine::Text> _weightText;
    engine::Ref<engine::Image> _backGround;

    [[nodiscard]] bool IsPulsing() const { return _panelScaleTween.IsActive() || _textScaleTween.IsActive(); }

    void Start() override;

  private:
    void KillPulses();

    engine::Tween _panelScaleTween;
    engine::Tween _textScaleTween;
    engine::Vector3 _initialScale{1.0f, 1.0f, 1.0f};
};
} // namespace Velmora
