#pragma once
// An on/off switch of the interface: a click flips it. The check mark graphic, if set, is enabled exactly while
// the toggle is on.

#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace engine
{
class Graphic;

class Toggle final : public Selectable
{
  public:
    Ref<Graphic> graphic;

    // Raised with the new state whenever it changes through SetIsOn or a click.
    Notification<bool> OnValueChanged;

    [[nodiscard]] bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);

    void Awake() override { ShowState(); }

  protected:
    void OnPointerClick(const PointerInfo& pointer) override;

  private:
    void ShowState();
    bool _isOn = true;
};
} // namespace engine
