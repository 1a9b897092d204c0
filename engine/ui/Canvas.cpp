/*
 * Answers where a canvas stands among nested canvases and which camera sees it, and reports its
 * lifecycle changes to UISystem. Camera choice goes through the outermost canvas.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UISystem.h"

namespace engine
{
float Canvas::ScaleFactor() const
{
    // Pending layout is settled first, because the layout is what writes _scaleFactor.
    UISystem::SettleLayout();
    return _scaleFactor;
}

bool Canvas::IsRootCanvas() const
{
    const Transform* parent = GetTransform().Parent();
    return parent == nullptr || parent->GetGameObject().GetComponentInParent<Canvas>() == nullptr;
}

Canvas* Canvas::RootCanvas()
{
    Canvas* root = this;
    for (Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent())
    {
        if (Canvas* c = t->GetGameObject().GetComponent<Canvas>())
        {
            // The walk goes on past each match, so the outermost canvas wins.
            root = c;
        }
    }
    return root;
}

Camera* Canvas::EventCamera() const
{
    // RootCanvas is not const; the result is only read here.
    const Canvas* root = const_cast<Canvas*>(this)->RootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceOverlay)
    {
        return nullptr;
    }
    if (Camera* camera = root->worldCamera.Get())
    {
        return camera;
    }
    return Camera::Main();
}

void Canvas::Awake()
{
    UISystem::NoteElementChanged(*this);
}

void Canvas::OnEnable()
{
    UISystem::NoteElementChanged(*this);
}

void Canvas::OnDisable()
{
    UISystem::NoteElementChanged(*this);
}

void Canvas::OnDestroy()
{
    UISystem::NoteElementChanged(*this);
}
} // namespace engine
