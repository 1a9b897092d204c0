#pragma once
// A value between a minimum and a maximum shown as a bar, left to right. The fill rectangle, if set, gets its
// right anchor at the value's share, so it covers that much of its parent. A finger dragging on an interactable
// slider sets the value from its horizontal position.

#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace engine
{
class RectTransform;

class Slider final : public Selectable
{
  public:
    Ref<RectTransform> fillRect;

    // Raised with the new value whenever it changes (not by SetValueWithoutNotify).
    Notification<float> OnValueChanged;

    [[nodiscard]] float MinValue() const { return _minValue; }
    [[nodiscard]] float MaxValue() const { return _maxValue; }
    // Changing the range clamps the value again, which may raise OnValueChanged.
    void SetMinValue(float value);
    void SetMaxValue(float value);
    [[nodiscard]] bool WholeNumbers() const { return _wholeNumbers; }
    // With whole numbers the value is rounded to the nearest integer, halves to the even one.
    void SetWholeNumbers(bool wholeNumbers);

    [[nodiscard]] float Value() const { return _value; }
    // Clamped to the range (not a number gives the minimum).
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value's share of the range, 0 .. 1; 0 for an empty range.
    [[nodiscard]] float NormalizedValue() const;
    void SetNormalizedValue(float share);

    void Awake() override { ShowValue(); }

  protected:
    void OnPointerDown(const PointerInfo& pointer) override { SetFromPointer(pointer); }
    void OnPointerDrag(const PointerInfo& pointer) override { SetFromPointer(pointer); }

  private:
    [[nodiscard]] float Constrain(float value) const;
    void Set(float value, bool notify);
    void SetFromPointer(const PointerInfo& pointer);
    void ShowValue();

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    float _value = 0.0f;
};
} // namespace engine
