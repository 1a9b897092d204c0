/*
 * Combines the control's own flag, its active state and its canvas groups afresh on each call.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine
{
bool Selectable::IsInteractable() const
{
    return _interactable && IsActiveAndEnabled() && CanvasGroup::Evaluate(GetGameObject()).interactable;
}
} // namespace engine
