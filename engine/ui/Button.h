#pragma once
// A pressable interface button: a finger that goes down on it and comes up over it again clicks it, and the
// click listeners run in the order they joined.

#include "engine/core/Notification.h"
#include "engine/ui/Selectable.h"

namespace engine
{
class Button final : public Selectable
{
  public:
    Notification<> OnClick;

  protected:
    void OnPointerClick(const PointerInfo& pointer) override;
};
} // namespace engine
