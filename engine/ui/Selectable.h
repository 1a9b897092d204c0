#pragma once
// Base of the interface controls a finger presses (Button, Toggle, Slider). A press goes to the control of the
// topmost element under the finger that catches touches (that element's object or its nearest parent with a
// control); the control reacts only while it is interactable and every canvas group above allows interaction.

#include "engine/scene/Component.h"
#include "engine/ui/PointerInfo.h"

namespace engine
{
class Selectable : public Component
{
  public:
    [[nodiscard]] bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Interactable, enabled, active, and allowed by every canvas group above (the renderer dims it otherwise).
    [[nodiscard]] bool IsInteractable() const;
    // A finger that went down on it is still down.
    [[nodiscard]] bool IsPressed() const { return _pressCount > 0; }

  protected:
    friend class UISystem;

    // Called by the interface system, in this order, only for an interactable control.
    virtual void OnPointerDown(const PointerInfo& /*pointer*/) {}
    virtual void OnPointerDrag(const PointerInfo& /*pointer*/) {}
    // The finger went up (or was cancelled); a click follows when it went up over this control.
    virtual void OnPointerUp(const PointerInfo& /*pointer*/) {}
    virtual void OnPointerClick(const PointerInfo& /*pointer*/) {}

  private:
    bool _interactable = true;
    int _pressCount = 0;
};
} // namespace engine
