/*
 * Switches the load display between a plain reading and an endlessly pulsing full state, and plays
 * a short punch on the panel. SetText controls the two pulses, which scale the background and the
 * label, while UpgradeAnimation scales the panel's own transform. Start records the scale the
 * punch returns to.
 */
#include "game/interface/WeightPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>

namespace Velmora
{
void WeightPanel::Start()
{
    _initialScale = GetTransform().LocalScale();
}

// isFull alone picks the state; the two numbers are not compared, and a full call ignores them.
void WeightPanel::SetText(int currentValue, int maxValue, bool isFull)
{
    engine::Image* background = _backGround.Get();
    engine::Text* label = _weightText.Get();
    if (isFull)
    {
        if (background != nullptr)
        {
            background->color = FullColor;
        }
        if (label != nullptr)
        {
            label->text = "MAX";
        }
        // A repeated full call restarts both pulses from the current scales.
        _panelScaleTween.Kill();
        _panelScaleTween = {};
        if (background != nullptr)
        {
            _panelScaleTween = engine::Tweens::LocalScale(background->GetTransform(), 1.2f, 0.5f)
                                   .SetLoops(-1, engine::LoopType::Yoyo)
                                   .SetEase(engine::Ease::InOutSine);
        }
        _textScaleTween.Kill();
        _textScaleTween = {};
        if (label != nullptr)
        {
            _textScaleTween = engine::Tweens::LocalScale(label->GetTransform(), 1.1f, 0.5f)
                                  .SetLoops(-1, engine::LoopType::Yoyo)
                                  .SetEase(engine::Ease::InOutSine);
        }
        return;
    }

    if (background != nullptr)
    {
        background->color = NormalColor;
    }
    if (label != nullptr)
    {
        label->text = std::to_string(currentValue) + " / " + std::to_string(maxValue);
    }
    if (engine::Slider* slider = _weightSlider.Get())
    {
        // Cast before dividing, as whole-number division would drop the fraction: 30 of 40 gives
        // 0.75, not 0.
        slider->SetValue(static_cast<float>(currentValue) / static_cast<float>(maxValue));
    }
    // The pulses have to end before the scales are reset, or the running tweens would write over
    // them.
    KillPulses();
    if (label != nullptr)
    {
        label->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    if (background != nullptr)
    {
        background->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}

void WeightPanel::UpgradeAnimation()
{
    engine::Transform& panel = GetTransform();
    engine::Tweens::Kill(panel);
    const engine::Ref<engine::Transform> target = &panel;
    // Taken from the recorded scale and not the current one, because a punch killed halfway would
    // otherwise shift the resting size.
    const engine::Vector3 rest = _initialScale;
    engine::Tweens::LocalScale(panel, rest * 0.9f, 0.1f).OnComplete([target, rest] {
        // The handle is resolved again at each step, as the panel may be gone by the time one
        // ends.
        if (engine::Transform* shrunk = target.Get())
        {
            engine::Tweens::LocalScale(*shrunk, rest * 1.1f, 0.1f).OnComplete([target, rest] {
                if (engine::Transform* grown = target.Get())
                {
                    engine::Tweens::LocalScale(*grown, rest, 0.1f);
                }
            });
        }
    });
}

void WeightPanel::KillPulses()
{
    _panelScaleTween.Kill();
    _panelScaleTween = {};
    _textScaleTween.Kill();
    _textScaleTween = {};
}
} // namespace Velmora
