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
// What a subtree inherits while the layout walks it.
struct UISystem::Context
{
    Canvas* canvas = nullptr;
    const Camera* camera = nullptr;
    bool overlay = true;
    int sortingOrder = 0;
    float scaleFactor = 1.0f;
    CanvasGroup::Combined groups;
    // The parent's rectangle in its own space.
    Rect parentRect;
};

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
    std::erase_if(_presses, [&pointer](const Press& p) { return p.fingerId == pointer.fingerId; });
    Press press{pointer.fingerId, {}, {}};
    if (const Graphic* hit = Raycast(pointer.position))
    {
        Selectable* control = ControlOf(hit);
        if (control != nullptr && control->IsInteractable())
        {
            press.control = control;
            ++control->_pressCount;
            _presses.push_back(press);
            control->OnPointerDown(pointer);
            return;
        }
    }
    else if (Component* handler = TapHandlerAt(pointer.position))
    {
        press.tapHandler = handler;
    }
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
    const Press press = *it;
    _presses.erase(it);

    if (Selectable* control = press.control.Get())
    {
        --control->_pressCount;
        if (!control->IsInteractable())
        {
            return;
        }
        const Ref<Selectable> keep = control;
        control->OnPointerUp(pointer);
        if (lifted && keep && ControlOf(Raycast(pointer.position)) == keep.Get() && keep->IsInteractable())
        {
            keep->OnPointerClick(pointer);
        }
        return;
    }
    if (lifted && press.tapHandler && Raycast(pointer.position) == nullptr &&
        TapHandlerAt(pointer.position) == press.tapHandler.Get())
    {
        dynamic_cast<ITapHandler*>(press.tapHandler.Get())->OnTap(pointer);
    }
}

void UISystem::RefreshLayout()
{
    if (SceneHost* host = SceneHost::Current())
    {
        LayOut(*host);
    }
}

void UISystem::LayOut(SceneHost& host)
{
    // Whatever was drawn last time is hidden unless this walk reaches it again.
    for (const Ref<Graphic>& ref : _drawOrder)
    {
        if (Graphic* g = ref.Get())
        {
            g->_visible = false;
            g->_drawIndex = -1;
            if (RectTransform* rect = g->GetRectTransform())
            {
                rect->_onScreen = false;
            }
        }
    }

    std::vector<Canvas*> roots;
    for (Canvas* canvas : host.FindObjectsByType<Canvas>())
    {
        if (canvas->IsRootCanvas() && canvas->Enabled())
        {
            roots.push_back(canvas);
        }
    }

    const float width = static_cast<float>(host.ScreenWidth());
    const float height = static_cast<float>(host.ScreenHeight());
    std::vector<Graphic*> items;
    for (Canvas* root : roots)
    {
        Context context;
        context.canvas = root;
        context.overlay = root->renderMode == RenderMode::ScreenSpaceOverlay;
        context.camera = root->EventCamera();
        context.sortingOrder = root->sortingOrder;
        Transform& transform = root->GetTransform();
        if (context.overlay)
        {
            // The root covers the screen: its size in canvas units is the screen over the scale factor, and its
            // transform maps canvas units to pixels.
            const CanvasScaler* scaler = root->GetComponent<CanvasScaler>();
            const float scale = scaler != nullptr ? scaler->ScaleFactor(host.ScreenWidth(), host.ScreenHeight()) : 1.0f;
            root->_scaleFactor = scale;
            context.scaleFactor = scale;
            Vector2 pivot{0.5f, 0.5f};
            if (RectTransform* rect = root->GetComponent<RectTransform>())
            {
                rect->anchorMin = {0.0f, 0.0f};
                rect->anchorMax = {0.0f, 0.0f};
                rect->anchoredPosition = {};
                rect->sizeDelta = {width / scale, height / scale};
                pivot = rect->pivot;
            }
            const Vector3 position{width * pivot.x, height * pivot.y, 0.0f};
            if (transform.Position() != position)
            {
                transform.SetPosition(position);
            }
            if (transform.LocalScale() != Vector3{scale, scale, 1.0f})
            {
                transform.SetLocalScale({scale, scale, 1.0f});
            }
        }
        else
        {
            root->_scaleFactor = 1.0f;
        }
        Visit(transform, context, items);
    }

    // Stable: ties keep the walk's order, which is root creation order and then hierarchy order.
    std::stable_sort(items.begin(), items.end(), [](const Graphic* a, const Graphic* b) {
        if (a->_overlay != b->_overlay)
        {
            return !a->_overlay;
        }
        return a->_sortingOrder < b->_sortingOrder;
    });
    _drawOrder.clear();
    _drawOrder.reserve(items.size());
    for (Graphic* g : items)
    {
        g->_drawIndex = static_cast<int>(_drawOrder.size());
        _drawOrder.emplace_back(g);
    }
}

void UISystem::Visit(Transform& transform, Context context, std::vector<Graphic*>& items)
{
    GameObject& object = transform.GetGameObject();
    if (!object.ActiveInHierarchy() || object.IsDestroyPending())
    {
        return;
    }
    if (Canvas* nested = object.GetComponent<Canvas>(); nested != nullptr && nested != context.canvas)
    {
        if (!nested->Enabled())
        {
            return;
        }
        context.canvas = nested;
        context.sortingOrder = nested->sortingOrder;
        nested->_scaleFactor = context.scaleFactor;
    }
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>())
    {
        if (group->Enabled())
        {
            context.groups = group->Apply(context.groups);
        }
    }

    RectTransform* rect = object.GetComponent<RectTransform>();
    if (rect != nullptr)
    {
        const bool isRoot = context.canvas->IsRootCanvas() && &context.canvas->GetTransform() == &transform;
        if (isRoot)
        {
            rect->_rect = {-rect->pivot.x * rect->sizeDelta.x, -rect->pivot.y * rect->sizeDelta.y, rect->sizeDelta.x,
                           rect->sizeDelta.y};
        }
        else
        {
            // Anchors are fractions of the parent's rectangle; the pivot lands at the pivot-weighted point
            // between them, moved by the anchored position.
            const Rect& p = context.parentRect;
            const Vector2 lo{p.x + rect->anchorMin.x * p.width, p.y + rect->anchorMin.y * p.height};
            const Vector2 hi{p.x + rect->anchorMax.x * p.width, p.y + rect->anchorMax.y * p.height};
            const Vector2 size = (hi - lo) + rect->sizeDelta;
            const Vector2 pivotPoint{lo.x + (hi.x - lo.x) * rect->pivot.x + rect->anchoredPosition.x,
                                     lo.y + (hi.y - lo.y) * rect->pivot.y + rect->anchoredPosition.y};
            rect->_rect = {-rect->pivot.x * size.x, -rect->pivot.y * size.y, size.x, size.y};
            const Vector3 local = transform.LocalPosition();
            if (local.x != pivotPoint.x || local.y != pivotPoint.y)
            {
                transform.SetLocalPosition({pivotPoint.x, pivotPoint.y, local.z});
            }
        }
        const Rect& r = rect->_rect;
        const std::array<Vector3, 4> corners = {Vector3{r.x, r.y, 0.0f}, Vector3{r.x, r.y + r.height, 0.0f},
                                                Vector3{r.x + r.width, r.y + r.height, 0.0f},
                                                Vector3{r.x + r.width, r.y, 0.0f}};
        bool onScreen = context.overlay || context.camera != nullptr;
        for (std::size_t i = 0; i < 4; ++i)
        {
            rect->_worldCorners[i] = transform.TransformPoint(corners[i]);
            if (context.overlay)
            {
                rect->_screenCorners[i] = {rect->_worldCorners[i].x, rect->_worldCorners[i].y};
            }
            else if (context.camera != nullptr)
            {
                const Vector3 screen = context.camera->WorldToScreenPoint(rect->_worldCorners[i]);
                rect->_screenCorners[i] = {screen.x, screen.y};
                onScreen = onScreen && screen.z > 0.0f;
            }
        }
        rect->_onScreen = onScreen;
        context.parentRect = r;
    }
    else
    {
        context.parentRect = {};
    }

    for (Graphic* graphic : object.GetComponents<Graphic>())
    {
        if (!graphic->Enabled() || rect == nullptr)
        {
            continue;
        }
        graphic->_visible = rect->_onScreen;
        graphic->_groupAlpha = context.groups.alpha;
        graphic->_groupsBlockRaycasts = context.groups.blocksRaycasts;
        graphic->_canvas = context.canvas;
        graphic->_sortingOrder = context.sortingOrder;
        graphic->_overlay = context.overlay;
        items.push_back(graphic);
    }

    // The children may be re-ordered by callbacks later, never during this walk.
    for (Transform* child : transform.Children())
    {
        Visit(*child, context, items);
    }
}

Graphic* UISystem::Raycast(Vector2 screenPoint) const
{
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
    if (graphic == nullptr)
    {
        return nullptr;
    }
    for (const Transform* t = &graphic->GetTransform(); t != nullptr; t = t->Parent())
    {
        for (Selectable* control : t->GetGameObject().GetComponents<Selectable>())
        {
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
    RefreshLayout();
    return Raycast(touch->position) != nullptr || TapHandlerAt(touch->position) != nullptr;
}
} // namespace engine
