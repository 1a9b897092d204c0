/*
 * Setters and finger drags all end in Set, which constrains the value, stores it, updates the fill
 * and then notifies. Drags arrive as a share of the rectangle's width and are mapped onto the
 * range.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenPoints.h"

#include <algorithm>
#include <cmath>

namespace engine
{
void Slider::SetMinValue(float value)
{
    _minValue = value;
    // Runs the stored value through the new range, since it may now lie outside.
    Set(_value, true);
}

void Slider::SetMaxValue(float value)
{
    _maxValue = value;
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool wholeNumbers)
{
    _wholeNumbers = wholeNumbers;
    Set(_value, true);
}

void Slider::SetValue(float value)
{
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value)
{
    Set(value, false);
}

float Slider::NormalizedValue() const
{
    // An empty range would divide by zero.
    if (_maxValue == _minValue)
    {
        return 0.0f;
    }
    return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float share)
{
    Set(_minValue + (_maxValue - _minValue) * share, true);
}

float Slider::Constrain(float value) const
{
    // std::clamp requires lo <= hi, yet the bounds may be crossed while they are set one at a
    // time: raising the minimum to 5 on a 0 .. 1 slider leaves 5 and 1 until the maximum follows.
    const float lo = std::min(_minValue, _maxValue);
    const float hi = std::max(_minValue, _maxValue);
    if (std::isnan(value))
    {
        value = _minValue;
    }
    value = std::clamp(value, lo, hi);
    return _wholeNumbers ? std::nearbyint(value) : value;
}

void Slider::Set(float value, bool notify)
{
    const float constrained = Constrain(value);
    const bool changed = constrained != _value;
    _value = constrained;
    // Needed even for an unchanged value, because the range may have moved: 5 is half of 0 .. 10
    // but a quarter of 0 .. 20.
    ShowValue();
    if (changed && notify)
    {
        // Comes last, so listeners find the value and the fill already updated.
        OnValueChanged.Raise(_value);
    }
}

void Slider::SetFromPointer(const PointerInfo& pointer)
{
    const RectTransform* rect = GetComponent<RectTransform>();
    if (rect == nullptr)
    {
        return;
    }
    const std::optional<Vector2> local = ScreenPointToLocalPointInRectangle(*rect, pointer.position);
    const Rect area = rect->LocalRect();
    if (!local || area.width <= 0.0f)
    {
        return;
    }
    // area.x is the left edge measured from the pivot. With a centred pivot and width 100 it is
    // -50, so local x 25 gives 75 / 100 = 0.75.
    SetNormalizedValue(std::clamp((local->x - area.x) / area.width, 0.0f, 1.0f));
}

void Slider::ShowValue()
{
    if (RectTransform* fill = fillRect.Get())
    {
        fill->anchorMin.x = 0.0f;
        fill->anchorMax.x = NormalizedValue();
    }
}
} // namespace engine
