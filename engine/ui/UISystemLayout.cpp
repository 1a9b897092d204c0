// The interface layout: what it keeps per root canvas, how it finds what changed, and how an element is placed.
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

namespace engine
{
// What a subtree inherits while the layout walks it.
struct UISystem::Context
{
    // Names the nearest canvas at or above the element: LayOutNode sets the root first and
    // replaces it at each enabled nested canvas, so graphics below get that one.
    Canvas* canvas = nullptr;
    int sortingOrder = 0;
    float scaleFactor = 1.0f;
    CanvasGroup::Combined groups;
    // The parent's rectangle in its own space.
    Rect parentRect;
};

// Camera::WorldToScreenPoint with the camera's placement read once per layout instead of once per corner; the
// arithmetic is the same, step for step, so the corners come out the same.
struct UISystem::Projection
{
    Vector3 position;
    Quaternion inverseRotation;
    float tanHalf = 0.0f;
    float aspect = 1.0f;
    float width = 0.0f;
    float height = 0.0f;

    // Exact comparison of every value, so PrepareCanvas can lay a canvas out again only when a
    // touched camera really projects differently.
    bool operator==(const Projection&) const = default;

    static Projection Of(const Camera& camera, int screenWidth, int screenHeight)
    {
        const Transform& t = camera.GetTransform();
        return {t.Position(),    Quaternion::Inverse(t.Rotation()), std::tan(camera.fieldOfView * 0.5f * 0.017453292f),
                camera.Aspect(), static_cast<float>(screenWidth),   static_cast<float>(screenHeight)};
    }

    [[nodiscard]] Vector3 ToScreen(Vector3 world) const
    {
        // With a local point of (1, 0, 2), tanHalf 0.5, aspect 2 and a width of 800, ndcX is 1 /
        // (2 * 0.5 * 2) = 0.5, which gives x = (0.25 + 0.5) * 800 = 600. The depth is returned
        // unclamped, because LayOutNode tests its sign to hide what is not in front of the camera.
        const Vector3 local = inverseRotation * (world - position);
        const float depth = local.z;
        const float safeDepth = std::fabs(depth) < 1e-6f ? 1e-6f : depth;
        const float ndcX = local.x / (safeDepth * tanHalf * aspect);
        const float ndcY = local.y / (safeDepth * tanHalf);
        return {(ndcX * 0.5f + 0.5f) * width, (ndcY * 0.5f + 0.5f) * height, depth};
    }
};

// An enabled canvas group of a node, with the values it was last applied with.
struct UISystem::GroupState
{
    // Followed without a check. This holds because a group that is added, enabled, disabled or
    // destroyed leads to a full rebuild before any kept node is compared.
    const CanvasGroup* group = nullptr;
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    [[nodiscard]] bool Changed() const
    {
        return group->Alpha() != alpha || group->Interactable() != interactable ||
               group->BlocksRaycasts() != blocksRaycasts || group->IgnoreParentGroups() != ignoreParentGroups;
    }
};

// One object below a root canvas, in hierarchy order (a node's subtree follows it and ends at `end`). The
// pointers are only followed once the parent's live children have been matched against the kept ones, and no
// component of the toolkit has come or gone since they were taken.
struct UISystem::Node
{
    Transform* transform = nullptr;
    // Compared in addition to the transform pointer, so that another object whose transform ends
    // up at the same address is not taken for the kept one.
    std::uint64_t serial = 0;
    RectTransform* rect = nullptr;
    // A canvas on this object below the root one.
    Canvas* nested = nullptr;
    // An index rather than a pointer, since the vector of nodes can reallocate while Collect adds
    // to it; -1 marks the root.
    int parent = -1;
    // One past the last node of the subtree. For a root with children A and C, where A has a child
    // B, the order is root, A, B, C and the ends are 4, 3, 3, 4.
    std::size_t end = 0;
    // The live children when kept; -1 where the layout stops (inactive, on its way out, a disabled canvas).
    int childCount = -1;
    // Half-open ranges into the canvas's groups and graphics, covering this object's own
    // components only: Collect adds them before it descends into the children. Both stay empty
    // where the walk stops.
    std::size_t groupsBegin = 0;
    std::size_t groupsEnd = 0;
    std::size_t graphicsBegin = 0;
    std::size_t graphicsEnd = 0;
    bool active = false;
    int nestedSortingOrder = 0;

    // the inputs as last laid out
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    Vector2 anchoredPosition;
    Vector2 sizeDelta;
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale;

    // the world placement, derived as Transform derives it, and what the children inherit
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    Context context;

    [[nodiscard]] bool Changed(const std::vector<GroupState>& groups) const
    {
        const Transform& t = *transform;
        if (t.LocalPosition() != localPosition || t.LocalRotation() != localRotation || t.LocalScale() != localScale)
        {
            return true;
        }
        if (rect != nullptr && (rect->anchorMin != anchorMin || rect->anchorMax != anchorMax || rect->pivot != pivot ||
                                rect->anchoredPosition != anchoredPosition || rect->sizeDelta != sizeDelta))
        {
            return true;
        }
        for (std::size_t g = groupsBegin; g < groupsEnd; ++g)
        {
            if (groups[g].Changed())
            {
                return true;
            }
        }
        return false;
    }
};

// What the layout keeps of one root canvas.
struct UISystem::CanvasLayout
{
    // A handle, because the canvas may be destroyed between two layouts; Update then finds null
    // and reports the entry as stale.
    Ref<Canvas> canvas;
    std::vector<Node> nodes;
    std::vector<GroupState> groups;
    // The enabled graphics under it in hierarchy order, and the same as handles to hide them when it is rebuilt.
    std::vector<Graphic*> graphics;
    std::vector<Ref<Graphic>> shown;

    // canvas-wide inputs as last laid out
    RenderMode mode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    std::uint64_t rootStamp = 0;
    // No real screen has this size, so the first PrepareCanvas counts as a resize and fills in
    // everything that depends on the screen.
    int screenWidth = -1;
    int screenHeight = -1;
    const CanvasScaler* scaler = nullptr;
    Vector2 referenceResolution;
    float matchWidthOrHeight = 0.0f;
    float scaleFactor = 1.0f;
    ObjectId cameraId;
    std::uint64_t cameraStamp = 0;
    float fieldOfView = 0.0f;
    bool hasProjection = false;
    Projection projection;
};

UISystem::UISystem() = default;

UISystem::~UISystem()
{
    // The count is shared by all worlds. A system destroyed with its layout still due has to give
    // back its share, or every later read in any world would take the slow path.
    if (_deferred)
    {
        --_deferredLayouts;
    }
}

void UISystem::DeferLayout()
{
    // Each system counts at most once however many frames end without a read, which matches the
    // single decrement in LayOut and the destructor.
    if (!_deferred)
    {
        _deferred = true;
        ++_deferredLayouts;
    }
}

void UISystem::SettleDeferred()
{
    // A positive count may come from another world. Only the current world's layout is run here;
    // the other one stays due until it is read or laid out while its own world is current.
    SceneHost* host = SceneHost::Current();
    UISystem* ui = host != nullptr ? host->Service<UISystem>() : nullptr;
    if (ui != nullptr && ui->_deferred)
    {
        ui->LayOut(*host);
    }
}

void UISystem::NoteElementChanged(const Component& element)
{
    // The flag goes to the element's own host, which need not be the current one. Nothing is laid
    // out here, so many changes in a row cost one rebuild.
    if (UISystem* ui = element.Host().Service<UISystem>())
    {
        ui->_elementsChanged = true;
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
    // Whatever reads the results while this runs sees it as settled; the layout itself reads the raw fields.
    if (_deferred)
    {
        _deferred = false;
        --_deferredLayouts;
    }
    _screenWidth = host.ScreenWidth();
    _screenHeight = host.ScreenHeight();
    // The camera pointer is not carried over from one layout to the next; PrepareCanvas looks it
    // up again if a canvas needs it.
    _mainCameraKnown = false;
    // Has to be tested before any Update, which follows raw component pointers that may no longer
    // be valid once this flag is set.
    if (_elementsChanged)
    {
        RebuildAll(host);
        return;
    }
    std::vector<std::size_t> stale;
    for (std::size_t i = 0; i < _canvases.size(); ++i)
    {
        // A canvas that returns true is finished at this point. One that returns false may be
        // partly laid out, which does no harm because it is rebuilt below.
        if (!Update(_canvases[i], false))
        {
            stale.push_back(i);
        }
    }
    // The draw order can stand: it depends on the set of graphics, the sorting orders and the
    // render mode, and a change in any of these would have made a canvas stale or set the flag
    // above.
    if (stale.empty())
    {
        return;
    }
    // A canvas that moved into or out of another one changes which canvases are roots.
    if (RootsChanged(host))
    {
        // This also covers a kept canvas that was destroyed or disabled, so Build below only meets
        // canvases that are still roots.
        RebuildAll(host);
        return;
    }
    // Hide everything first: an element that moved from one rebuilt canvas to another must end up shown.
    for (const std::size_t i : stale)
    {
        Hide(_canvases[i]);
    }
    for (const std::size_t i : stale)
    {
        Build(_canvases[i]);
    }
    SortDrawOrder();
}

std::vector<Canvas*> UISystem::FindRoots(SceneHost& host) const
{
    // The order found here is significant: RootsChanged compares by position, and SortDrawOrder
    // lets it decide between graphics that are otherwise equal.
    std::vector<Canvas*> roots;
    for (Canvas* canvas : host.FindObjectsByType<Canvas>())
    {
        if (canvas->IsRootCanvas() && canvas->Enabled())
        {
            roots.push_back(canvas);
        }
    }
    return roots;
}

bool UISystem::RootsChanged(SceneHost& host) const
{
    const std::vector<Canvas*> roots = FindRoots(host);
    if (roots.size() != _canvases.size())
    {
        return true;
    }
    for (std::size_t i = 0; i < roots.size(); ++i)
    {
        // The same roots in a different order count as a change too, since ties in the draw order
        // follow it. A destroyed canvas reads as null and matches no root.
        if (_canvases[i].canvas.Get() != roots[i])
        {
            return true;
        }
    }
    return false;
}

void UISystem::RebuildAll(SceneHost& host)
{
    // Cleared first, so that an element reported while the rebuild runs leaves the flag set for
    // the next layout.
    _elementsChanged = false;
    for (CanvasLayout& layout : _canvases)
    {
        Hide(layout);
    }
    _canvases.clear();
    for (Canvas* root : FindRoots(host))
    {
        // The reference is good only until the next entry is added, so each canvas is built
        // completely before the loop goes on.
        CanvasLayout& layout = _canvases.emplace_back();
        layout.canvas = root;
        Build(layout);
    }
    SortDrawOrder();
}

// Works through handles instead of the raw graphics list, because some of the elements shown last
// time may have been destroyed since.
void UISystem::Hide(CanvasLayout& layout)
{
    for (const Ref<Graphic>& ref : layout.shown)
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
    layout.shown.clear();
}

void UISystem::Build(CanvasLayout& layout)
{
    layout.nodes.clear();
    layout.groups.clear();
    layout.graphics.clear();
    Canvas* root = layout.canvas.Get();
    assert(root != nullptr);
    // Mode and sorting order must be taken over before the Update below, which compares them with
    // the live canvas and would otherwise refuse the layout just collected.
    layout.mode = root->renderMode;
    layout.sortingOrder = root->sortingOrder;
    layout.scaler = root->GetComponent<CanvasScaler>();
    layout.rootStamp = root->GetTransform().ChangeStamp();
    Collect(layout, root->GetTransform(), -1);
    // The forced run lays out every node just collected. It can only fail if the hierarchy differs
    // from what Collect has read a moment earlier.
    [[maybe_unused]] const bool matched = Update(layout, true);
    assert(matched);
    layout.shown.assign(layout.graphics.begin(), layout.graphics.end());
}

// Walks depth first and adds each object before its children. Update relies on this: a parent is
// laid out before anything that inherits from it, and a subtree is one unbroken range.
void UISystem::Collect(CanvasLayout& layout, Transform& transform, int parent)
{
    const std::size_t index = layout.nodes.size();
    Node& node = layout.nodes.emplace_back();
    GameObject& object = transform.GetGameObject();
    node.transform = &transform;
    node.serial = object.Serial();
    node.parent = parent;
    // Only the root asks about its ancestors, which are not among the nodes. Below it the object's
    // own state is enough, because the walk never goes beneath an inactive object.
    node.active = (parent < 0 ? object.ActiveInHierarchy() : object.ActiveSelf()) && !object.IsDestroyPending();
    node.end = index + 1;
    bool stop = !node.active;
    if (Canvas* nested = object.GetComponent<Canvas>(); nested != nullptr && parent >= 0 && !stop)
    {
        stop = !nested->Enabled();
        node.nested = nested;
        node.nestedSortingOrder = nested->sortingOrder;
    }
    // The stopped object keeps its node, so it still matches its parent's list of children and its
    // activation is noticed, but childCount stays -1 and nothing below it is kept.
    if (stop)
    {
        return;
    }
    node.groupsBegin = layout.groups.size();
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>())
    {
        if (group->Enabled())
        {
            layout.groups.push_back({group});
        }
    }
    node.groupsEnd = layout.groups.size();
    node.rect = object.GetComponent<RectTransform>();
    node.graphicsBegin = layout.graphics.size();
    // Graphics on an object without a rectangle are left out, which is why LayOutNode can use the
    // rectangle for each graphic without testing it.
    if (node.rect != nullptr)
    {
        for (Graphic* graphic : object.GetComponents<Graphic>())
        {
            if (graphic->Enabled())
            {
                layout.graphics.push_back(graphic);
            }
        }
    }
    node.graphicsEnd = layout.graphics.size();
    node.childCount = transform.ChildCount();
    // The node reference does not survive the children's nodes being added.
    for (Transform* child : transform.Children())
    {
        Collect(layout, *child, static_cast<int>(index));
    }
    layout.nodes[index].end = layout.nodes.size();
}

// Takes over the canvas-wide inputs and returns true when one of them changed in a way that every
// element below depends on, so the whole canvas must be laid out.
bool UISystem::PrepareCanvas(CanvasLayout& layout)
{
    Canvas* root = layout.canvas.Get();
    const bool resized = layout.screenWidth != _screenWidth || layout.screenHeight != _screenHeight;
    layout.screenWidth = _screenWidth;
    layout.screenHeight = _screenHeight;
    // The root's stamp covers a move of the canvas object, which no comparison of the nodes' local
    // values would show if an ancestor was moved.
    bool whole = resized || root->GetTransform().ChangeStamp() != layout.rootStamp;
    if (layout.mode == RenderMode::ScreenSpaceOverlay)
    {
        const CanvasScaler* scaler = layout.scaler;
        if (scaler != nullptr && (resized || scaler->referenceResolution != layout.referenceResolution ||
                                  scaler->matchWidthOrHeight != layout.matchWidthOrHeight))
        {
            layout.referenceResolution = scaler->referenceResolution;
            layout.matchWidthOrHeight = scaler->matchWidthOrHeight;
            const float scale = scaler->ScaleFactor(_screenWidth, _screenHeight);
            // A changed setting that yields the same factor does not force a layout. The settings
            // are stored all the same, so the factor is not worked out again next time.
            whole = whole || scale != layout.scaleFactor;
            layout.scaleFactor = scale;
        }
        else if (scaler == nullptr)
        {
            layout.scaleFactor = 1.0f;
        }
        return whole;
    }

    layout.scaleFactor = 1.0f;
    const Camera* camera = root->worldCamera.Get();
    if (camera == nullptr)
    {
        // The separate flag also remembers that there is no main camera, so several world-space
        // canvases do not repeat a search that found nothing.
        if (!_mainCameraKnown)
        {
            _mainCamera = Camera::Main();
            _mainCameraKnown = true;
        }
        camera = _mainCamera;
    }
    if (camera == nullptr)
    {
        // Losing the camera forces one whole layout, which takes the elements off the screen.
        // After that hasProjection is false and later runs go back to comparing.
        whole = whole || layout.hasProjection;
        layout.hasProjection = false;
        layout.cameraId = {};
        return whole;
    }
    const std::uint64_t cameraStamp = camera->GetTransform().ChangeStamp();
    if (!layout.hasProjection || resized || camera->Id() != layout.cameraId || cameraStamp != layout.cameraStamp ||
        camera->fieldOfView != layout.fieldOfView)
    {
        const Projection projection = Projection::Of(*camera, _screenWidth, _screenHeight);
        // A new stamp or camera only means the projection has to be worked out again; the canvas
        // is laid out whole just when its values differ from the kept ones.
        whole = whole || !layout.hasProjection || !(projection == layout.projection);
        layout.projection = projection;
        layout.hasProjection = true;
        layout.cameraId = camera->Id();
        layout.cameraStamp = cameraStamp;
        layout.fieldOfView = camera->fieldOfView;
    }
    return whole;
}

bool UISystem::Update(CanvasLayout& layout, bool force)
{
    Canvas* root = layout.canvas.Get();
    if (root == nullptr || !root->Enabled() || root->renderMode != layout.mode ||
        root->sortingOrder != layout.sortingOrder)
    {
        return false;
    }
    Transform& rootTransform = root->GetTransform();
    // Re-parenting below another canvas ends the root role. The question is asked only after the
    // stamp has changed, so an untouched canvas skips it.
    if (rootTransform.ChangeStamp() != layout.rootStamp && !root->IsRootCanvas())
    {
        return false;
    }
    // The order of the operands matters: PrepareCanvas must run even when forced, because it sets
    // the scale factor and projection that LayOutNode uses. With force first it would be skipped.
    const bool whole = PrepareCanvas(layout) || force;

    std::vector<Node>& nodes = layout.nodes;
    // Nodes below this index are laid out without being compared. If node 1 changed and its end is
    // 3, node 2 follows as its descendant, while node 3 is compared on its own again.
    std::size_t forcedUntil = whole ? nodes.size() : 0;
    for (std::size_t i = 0; i < nodes.size(); ++i)
    {
        Node& node = nodes[i];
        const GameObject& object = node.transform->GetGameObject();
        const bool active = (i == 0 ? object.ActiveInHierarchy() : object.ActiveSelf()) && !object.IsDestroyPending();
        if (object.Serial() != node.serial || active != node.active)
        {
            return false;
        }
        if (node.childCount < 0)
        {
            // Nothing was laid out here and no children were kept, so the next index is already
            // the next object in the walk.
            continue;
        }
        if (node.nested != nullptr && node.nested->sortingOrder != node.nestedSortingOrder)
        {
            // A new sorting order moves graphics within the draw order, which is only sorted again
            // after a rebuild.
            return false;
        }
        // The kept children must be the live ones, in order, before any of them is looked at.
        const std::vector<Transform*>& children = node.transform->Children();
        if (children.size() != static_cast<std::size_t>(node.childCount))
        {
            return false;
        }
        // The first child directly follows its parent, and each child's end is where its next
        // sibling starts, so this hops over whole subtrees. The bounds test comes first because a
        // changed hierarchy may have no node left to compare.
        std::size_t child = i + 1;
        for (const Transform* live : children)
        {
            if (child >= nodes.size() || nodes[child].transform != live)
            {
                return false;
            }
            child = nodes[child].end;
        }
        if (i < forcedUntil || node.Changed(layout.groups))
        {
            LayOutNode(layout, i);
            forcedUntil = std::max(forcedUntil, node.end);
        }
    }
    // Read after the nodes, since laying out an overlay root may write to its transform; the next
    // run must not take that for a change made by the game.
    layout.rootStamp = rootTransform.ChangeStamp();
    return true;
}

// Places one node from its parent's kept context and placement, so the parent must be up to date
// already. It does not descend: Update visits the children next.
void UISystem::LayOutNode(CanvasLayout& layout, std::size_t index)
{
    Node& node = layout.nodes[index];
    Transform& transform = *node.transform;
    const bool overlay = layout.mode == RenderMode::ScreenSpaceOverlay;
    const Node* parent = node.parent >= 0 ? &layout.nodes[static_cast<std::size_t>(node.parent)] : nullptr;
    RectTransform* rect = node.rect;

    Context context;
    if (parent != nullptr)
    {
        context = parent->context;
    }
    else
    {
        Canvas* root = layout.canvas.Get();
        context.canvas = root;
        context.sortingOrder = root->sortingOrder;
        context.scaleFactor = layout.scaleFactor;
        root->_scaleFactor = layout.scaleFactor;
        if (overlay)
        {
            // The root covers the screen: its size in canvas units is the screen over the scale factor, and its
            // transform maps canvas units to pixels.
            const float width = static_cast<float>(_screenWidth);
            const float height = static_cast<float>(_screenHeight);
            const float scale = layout.scaleFactor;
            Vector2 pivot{0.5f, 0.5f};
            if (rect != nullptr)
            {
                // With both anchors at zero the size delta is the size itself. A 1920 by 1080
                // screen at factor 2 gives a 960 by 540 rectangle; with a centred pivot the root
                // sits at (960, 540), and its left edge at -480 maps to 960 - 2 * 480 = pixel 0.
                rect->anchorMin = {0.0f, 0.0f};
                rect->anchorMax = {0.0f, 0.0f};
                rect->anchoredPosition = {};
                rect->sizeDelta = {width / scale, height / scale};
                pivot = rect->pivot;
            }
            const Vector3 position{width * pivot.x, height * pivot.y, 0.0f};
            // Written only when different, so an unchanged canvas does not mark its transform as
            // moved on each whole layout.
            if (transform.Position() != position)
            {
                transform.SetPosition(position);
            }
            if (transform.LocalScale() != Vector3{scale, scale, 1.0f})
            {
                transform.SetLocalScale({scale, scale, 1.0f});
            }
        }
    }
    // A nested canvas replaces the canvas and sorting order for itself and everything below, but
    // keeps the scale factor of the root.
    if (node.nested != nullptr)
    {
        context.canvas = node.nested;
        context.sortingOrder = node.nested->sortingOrder;
        node.nested->_scaleFactor = context.scaleFactor;
    }
    for (std::size_t g = node.groupsBegin; g < node.groupsEnd; ++g)
    {
        GroupState& state = layout.groups[g];
        // Several groups on one object take effect one after the other, each starting from the
        // result so far. The values are then recorded for GroupState::Changed.
        context.groups = state.group->Apply(context.groups);
        state.alpha = state.group->Alpha();
        state.interactable = state.group->Interactable();
        state.blocksRaycasts = state.group->BlocksRaycasts();
        state.ignoreParentGroups = state.group->IgnoreParentGroups();
    }

    if (rect != nullptr)
    {
        if (parent == nullptr)
        {
            // The root has no parent rectangle, so its size is its size delta alone, laid around
            // the pivot as the origin.
            rect->_rect = {-rect->pivot.x * rect->sizeDelta.x, -rect->pivot.y * rect->sizeDelta.y, rect->sizeDelta.x,
                           rect->sizeDelta.y};
        }
        else
        {
            // Anchors are fractions of the parent's rectangle; the pivot lands at the pivot-weighted point
            // between them, moved by the anchored position.
            const Rect& p = context.parentRect;
            // For a parent with x = -100 and width 200, anchors 0 and 1, pivot 0.5, size delta -20
            // and no offset, lo is -100 and hi is 100. The width becomes 180, the pivot lands at 0
            // and the rectangle starts at -90. With equal anchors the size is just the size delta.
            const Vector2 lo{p.x + rect->anchorMin.x * p.width, p.y + rect->anchorMin.y * p.height};
            const Vector2 hi{p.x + rect->anchorMax.x * p.width, p.y + rect->anchorMax.y * p.height};
            const Vector2 size = (hi - lo) + rect->sizeDelta;
            const Vector2 pivotPoint{lo.x + (hi.x - lo.x) * rect->pivot.x + rect->anchoredPosition.x,
                                     lo.y + (hi.y - lo.y) * rect->pivot.y + rect->anchoredPosition.y};
            rect->_rect = {-rect->pivot.x * size.x, -rect->pivot.y * size.y, size.x, size.y};
            const Vector3 local = transform.LocalPosition();
            if (local.x != pivotPoint.x || local.y != pivotPoint.y)
            {
                // Only x and y belong to the layout; z stays as the game set it.
                transform.SetLocalPosition({pivotPoint.x, pivotPoint.y, local.z});
            }
        }
        node.anchorMin = rect->anchorMin;
        node.anchorMax = rect->anchorMax;
        node.pivot = rect->pivot;
        node.anchoredPosition = rect->anchoredPosition;
        node.sizeDelta = rect->sizeDelta;
    }
    // Kept after the layout's own writes, so that the next comparison reports only what someone
    // else has changed since.
    node.localPosition = transform.LocalPosition();
    node.localRotation = transform.LocalRotation();
    node.localScale = transform.LocalScale();

    // The same steps as Transform's own position, rotation and lossy scale, from the parent's kept values.
    if (parent != nullptr)
    {
        node.position = parent->position + parent->rotation * Vector3::Scale(parent->scale, node.localPosition);
        node.rotation = parent->rotation * node.localRotation;
        node.scale = Vector3::Scale(parent->scale, node.localScale);
    }
    else
    {
        // The root may itself sit below ordinary objects that have no node, so its placement comes
        // from the full transform chain.
        node.position = transform.Position();
        node.rotation = transform.Rotation();
        node.scale = transform.LossyScale();
    }

    if (rect != nullptr)
    {
        const Rect& r = rect->_rect;
        const std::array<Vector3, 4> corners = {Vector3{r.x, r.y, 0.0f}, Vector3{r.x, r.y + r.height, 0.0f},
                                                Vector3{r.x + r.width, r.y + r.height, 0.0f},
                                                Vector3{r.x + r.width, r.y, 0.0f}};
        const bool projected = !overlay && layout.hasProjection;
        // A world-space canvas without any camera is placed in the world but counts as not on the
        // screen.
        bool onScreen = overlay || projected;
        for (std::size_t i = 0; i < 4; ++i)
        {
            rect->_worldCorners[i] = node.position + node.rotation * Vector3::Scale(node.scale, corners[i]);
            if (overlay)
            {
                // World units of an overlay canvas are pixels already, so no projection is needed.
                rect->_screenCorners[i] = {rect->_worldCorners[i].x, rect->_worldCorners[i].y};
            }
            else if (projected)
            {
                const Vector3 screen = layout.projection.ToScreen(rect->_worldCorners[i]);
                rect->_screenCorners[i] = {screen.x, screen.y};
                // A single corner level with or behind the camera takes the whole element off the
                // screen. Lying outside the screen's edges does not.
                onScreen = onScreen && screen.z > 0.0f;
            }
        }
        rect->_onScreen = onScreen;
        context.parentRect = r;
    }
    else
    {
        // Below an object without a rectangle, anchors have no extent to refer to, so a child is
        // placed by its anchored position and size delta alone.
        context.parentRect = {};
    }

    for (std::size_t g = node.graphicsBegin; g < node.graphicsEnd; ++g)
    {
        Graphic* graphic = layout.graphics[g];
        graphic->_visible = rect->_onScreen;
        graphic->_groupAlpha = context.groups.alpha;
        graphic->_groupsBlockRaycasts = context.groups.blocksRaycasts;
        graphic->_canvas = context.canvas;
        graphic->_sortingOrder = context.sortingOrder;
        graphic->_overlay = overlay;
    }
    // Stored last, when groups and parentRect are final, because the children copy it as their
    // starting point.
    node.context = context;
}

void UISystem::SortDrawOrder()
{
    std::vector<Graphic*> items;
    for (const CanvasLayout& layout : _canvases)
    {
        items.insert(items.end(), layout.graphics.begin(), layout.graphics.end());
    }
    // Stable: ties keep the walk's order, which is root creation order and then hierarchy order.
    std::stable_sort(items.begin(), items.end(), [](const Graphic* a, const Graphic* b) {
        // The mode outranks the sorting order: a world-space graphic with order 10 is still drawn
        // before an overlay graphic with order 0.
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
        // Taken before the element is added, so the index equals its position in the list.
        g->_drawIndex = static_cast<int>(_drawOrder.size());
        _drawOrder.emplace_back(g);
    }
}
} // namespace engine
