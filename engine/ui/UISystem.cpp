/*
 * Routes touches to interface controls and scene tap handlers. A finger going down records a press
 * holding the control or handler it hit; later phases look that press up by finger id, so a drag
 * stays with its control even after leaving it. Interface elements are tested first, and the scene
 * is picked only where no element catches the touch. Hit tests rely on the draw order and corners,
 * so the layout is refreshed before touches are handled.
 */
#include "engine/ui/UISystem.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ITapHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <limits>

namespace engine
{
void UISystem::ProcessInput(Input& input)
{
    RefreshLayout();
    // Presses of fingers that vanished without an end (a replaced source) are dropped without a click.
    std::erase_if(_presses, [&input](const Press& p) {
        if (input.FindTouch(p.fingerId) != nullptr)
        {
            return false;
        }
        if (Selectable* control = p.control.Get())
        {
            // Balances the increment made in Begin; without it IsPressed would stay true after the
            // finger is gone.
            --control->_pressCount;
        }
        return true;
    });
    // Callbacks may change the touches' owners; copy the touches of this frame first.
    const std::vector<Touch> touches = input.Touches();
    for (const Touch& touch : touches)
    {
        const PointerInfo pointer{touch.fingerId, touch.position};
        switch (touch.phase)
        {
        case TouchPhase::Began:
            Begin(pointer);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            for (const Press& press : _presses)
            {
                if (press.fingerId == pointer.fingerId)
                {
                    // Checked again for each touch, so a control disabled in mid-press gets no
                    // drags although its press stays recorded.
                    if (Selectable* control = press.control.Get(); control != nullptr && control->IsInteractable())
                    {
                        control->OnPointerDrag(pointer);
                    }
                    break;
                }
            }
            break;
        case TouchPhase::Ended:
            Finish(pointer, true);
            break;
        case TouchPhase::Cancelled:
            Finish(pointer, false);
            break;
        }
    }
}

void UISystem::Begin(const PointerInfo& pointer)
{
    // At most one press per finger id is kept, which lets the lookups stop at the first match.
    std::erase_if(_presses, [&pointer](const Press& p) { return p.fingerId == pointer.fingerId; });
    Press press{pointer.fingerId, {}, {}};
    // A hit element ends the search even when it has no usable control, so a greyed-out button or
    // a plain panel still shields the scene behind it.
    if (const Graphic* hit = Raycast(pointer.position))
    {
        Selectable* control = ControlOf(hit);
        if (control != nullptr && control->IsInteractable())
        {
            press.control = control;
            ++control->_pressCount;
            // Recorded before the callback, so the press is already in place when the control's
            // own code runs.
            _presses.push_back(press);
            control->OnPointerDown(pointer);
            return;
        }
    }
    else if (Component* handler = TapHandlerAt(pointer.position))
    {
        press.tapHandler = handler;
    }
    // A finger that hit nothing usable is recorded too, with both references empty; sliding onto a
    // button later then does not press it.
    _presses.push_back(press);
}

void UISystem::Finish(const PointerInfo& pointer, bool lifted)
{
    const auto it =
        std::find_if(_presses.begin(), _presses.end(), [&](const Press& p) { return p.fingerId == pointer.fingerId; });
    if (it == _presses.end())
    {
        return;
    }
    // Copied because the erase invalidates the iterator, and removed first so that callbacks find
    // the press already gone.
    const Press press = *it;
    _presses.erase(it);

    if (Selectable* control = press.control.Get())
    {
        // Lowered ahead of the interactable test and the callbacks, so a control disabled while
        // held still gets its count back.
        --control->_pressCount;
        if (!control->IsInteractable())
        {
            return;
        }
        // OnPointerUp may destroy or disable the control, so the click below goes through this
        // reference and tests it again.
        const Ref<Selectable> keep = control;
        control->OnPointerUp(pointer);
        // A click needs the finger to lift over the same control: pressing one button and
        // releasing on another gives the first an OnPointerUp and neither a click.
        if (lifted && keep && ControlOf(Raycast(pointer.position)) == keep.Get() && keep->IsInteractable())
        {
            keep->OnPointerClick(pointer);
        }
        return;
    }
    // The scene is picked again on release: a popup opened over the object, or a finger that slid
    // to another handler, cancels the tap.
    if (lifted && press.tapHandler && Raycast(pointer.position) == nullptr &&
        TapHandlerAt(pointer.position) == press.tapHandler.Get())
    {
        // The cast succeeds because TapHandlerAt returns only components that passed the same one.
        dynamic_cast<ITapHandler*>(press.tapHandler.Get())->OnTap(pointer);
    }
}

Graphic* UISystem::Raycast(Vector2 screenPoint) const
{
    // Walks from the last drawn to the first, so the topmost element wins. Entries whose element
    // is gone read as null and are skipped.
    for (auto it = _drawOrder.rbegin(); it != _drawOrder.rend(); ++it)
    {
        Graphic* g = it->Get();
        if (g == nullptr || !g->CatchesTouches())
        {
            continue;
        }
        const RectTransform* rect = g->GetRectTransform();
        if (rect != nullptr && rect->ContainsScreenPoint(screenPoint))
        {
            return g;
        }
    }
    return nullptr;
}

Selectable* UISystem::ControlOf(const Graphic* graphic) const
{
    // Accepting null lets callers pass the result of Raycast straight in.
    if (graphic == nullptr)
    {
        return nullptr;
    }
    for (const Transform* t = &graphic->GetTransform(); t != nullptr; t = t->Parent())
    {
        for (Selectable* control : t->GetGameObject().GetComponents<Selectable>())
        {
            // Tests Enabled and not IsInteractable: a control that is merely not interactable
            // still claims the touch, and no parent control gets it instead.
            if (control->Enabled())
            {
                return control;
            }
        }
    }
    return nullptr;
}

GameObject* UISystem::PickSceneObject(Vector2 screenPoint) const
{
    // A picker that has been set replaces the physics ray altogether; its null result means
    // nothing was hit.
    if (_scenePicker)
    {
        return _scenePicker(screenPoint);
    }
    // Triggers count: a tappable object needs a collider, not a solid one.
    const SceneHost* host = SceneHost::Current();
    PhysicsWorld* physics = host != nullptr ? host->Service<PhysicsWorld>() : nullptr;
    const Camera* camera = Camera::Main();
    if (physics == nullptr || camera == nullptr)
    {
        return nullptr;
    }
    RaycastHit hit;
    if (!physics->Raycast(camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f}), hit,
                          std::numeric_limits<float>::infinity(), true))
    {
        return nullptr;
    }
    return hit.collider != nullptr ? &hit.collider->GetGameObject() : nullptr;
}

Component* UISystem::TapHandlerAt(Vector2 screenPoint) const
{
    GameObject* hit = PickSceneObject(screenPoint);
    // Climbs from the hit object to the root, so a handler on a parent serves the colliders of its
    // children and the nearest active one wins.
    for (const Transform* t = hit != nullptr ? &hit->GetTransform() : nullptr; t != nullptr; t = t->Parent())
    {
        for (const auto& component : t->GetGameObject().Components())
        {
            if (dynamic_cast<ITapHandler*>(component.get()) != nullptr && component->IsActiveAndEnabled())
            {
                return component.get();
            }
        }
    }
    return nullptr;
}

bool UISystem::IsPointerOverInterface(int fingerId)
{
    const SceneHost* host = SceneHost::Current();
    const Input* input = host != nullptr ? host->Service<Input>() : nullptr;
    if (input == nullptr)
    {
        return false;
    }
    const Touch* touch = input->FindTouch(fingerId);
    if (touch == nullptr)
    {
        return false;
    }
    // The answer must not depend on whether ProcessInput has already run in this frame.
    RefreshLayout();
    // Scene objects with a tap handler count as well, so true does not always mean that an
    // interface element is under the finger.
    return Raycast(touch->position) != nullptr || TapHandlerAt(touch->position) != nullptr;
}
} // namespace engine
