/*
 * Clicks go through SetIsOn, which ignores an unchanged state and otherwise stores it, updates the
 * mark and only then notifies.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine
{
void Toggle::SetIsOn(bool isOn)
{
    if (isOn == _isOn)
    {
        return;
    }
    SetIsOnWithoutNotify(isOn);
    OnValueChanged.Raise(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool isOn)
{
    _isOn = isOn;
    ShowState();
}

void Toggle::OnPointerClick(const PointerInfo& /*pointer*/)
{
    SetIsOn(!_isOn);
}

void Toggle::ShowState()
{
    // The mark is optional, and the Ref may be empty.
    if (Graphic* mark = graphic.Get())
    {
        mark->SetEnabled(_isOn);
    }
}
} // namespace engine
