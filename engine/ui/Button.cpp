#include "engine/ui/Button.h"

namespace engine
{
void Button::OnPointerClick(const PointerInfo& /*pointer*/)
{
    OnClick.Raise();
}
} // namespace engine
