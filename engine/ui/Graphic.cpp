/*
 * Ties a drawn element to the layout: lifecycle changes are reported to UISystem, which in turn
 * fills the private state that the getters read.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine
{
RectTransform* Graphic::GetRectTransform() const
{
    return GetComponent<RectTransform>();
}

Canvas* Graphic::GetCanvas() const
{
    // Pending layout work has to run first, or the stored canvas could be out of date.
    UISystem::SettleLayout();
    return _canvas.Get();
}

void Graphic::Awake()
{
    UISystem::NoteElementChanged(*this);
}

void Graphic::OnEnable()
{
    UISystem::NoteElementChanged(*this);
}

void Graphic::OnDisable()
{
    UISystem::NoteElementChanged(*this);
}

void Graphic::OnDestroy()
{
    UISystem::NoteElementChanged(*this);
}
} // namespace engine
