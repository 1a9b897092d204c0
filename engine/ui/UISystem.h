#pragma once
// The interface toolkit's per-world state, owned by the World: lays out every canvas for the current screen,
// keeps the draw order, hit-tests touches and delivers presses and clicks to controls and taps to scene objects.
//
// Layout: each root canvas and the rectangles below it are placed from their anchors for the current screen
// size (an overlay canvas covers the screen, scaled by its CanvasScaler); the computed corners, visibility and
// effective alpha of every element are plain state for the renderer.
//
// When it runs: in the input phase before touches are tested (so a hit test always sees what the game set up to
// then), on demand through RefreshLayout for code that reads an element it has just moved within a frame, and
// for the frame's end when a result is first read after it. The frame's end only marks the layout due: the
// first reader of a computed result (a rectangle's corners or size, a graphic's visibility, alpha or draw index,
// a canvas's scale factor, the draw order, a hit test) runs it, so the desktop renderer and code that reads
// positions between frames (a test that taps where a button is) see every change of the frame, and a headless
// frame that nobody reads costs no second layout. The Transform's local x and y that the layout writes are not
// such a result: code that reads an element's Transform between frames calls RefreshLayout first, as it would
// within a frame. Each run leaves every result up to date with what has been set so far; with nothing changed a
// run only compares.
//
// A run costs what changed since the last one. It keeps, per root canvas, the hierarchy it laid out with the
// inputs it used and the world placement it derived, and compares them with the live values: an element whose
// anchors, pivot, anchored position, size delta, local position, rotation, scale or canvas groups changed is laid
// out again with everything below it; a canvas whose screen size, scale factor, sorting order, placement in the
// world (its object or an ancestor moved) or camera changed is laid out whole; a change of the hierarchy below a
// canvas (an object comes, goes, is re-parented, re-ordered, activated, deactivated or marked for destruction)
// rebuilds what that canvas keeps, and a component of the toolkit that is added, enabled, disabled or destroyed
// rebuilds every canvas. A component marked for destruction still counts until the destroy flush removes it.
//
// Order: world-space canvases lie below overlay canvases; within each, higher sorting order is on top, ties go
// by the root canvas's creation and then by hierarchy order (later siblings and children on top of earlier ones).
//
// Taps: a finger going down hits the topmost element that catches touches; that element's control (on its
// object or its nearest parent) is pressed if it is interactable; the finger coming up over the same control
// clicks it, if it is still interactable. A finger that goes down over no element and over a scene object with
// an ITapHandler (on the collider's object or a parent) taps that object when it comes up over it again.

#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/ui/PointerInfo.h"

#include <functional>
#include <vector>

namespace engine
{
class Camera;
class Canvas;
class Component;
class GameObject;
class Graphic;
class Input;
class Selectable;
class Transform;
class SceneHost;

class UISystem
{
  public:
    UISystem();
    ~UISystem();
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    // Returns the scene object under a screen point, or nullptr. Without one set, the first collider (triggers
    // included) on the main camera's ray through the point is taken.
    using ScenePicker = std::function<GameObject*(Vector2 screenPoint)>;

    // After input: delivers taps to the interface.
    void ProcessInput(Input& input);
    // Lays out canvases for the current screen size: before rendering, and at once for code that reads positions
    // of elements it has just moved.
    void RefreshLayout();
    // The frame's end: the layout is due and runs when a result is next read (or at the next input phase).
    void DeferLayout();
    // Every reader of a computed result calls this first: it runs the current world's layout if it is due.
    static void SettleLayout()
    {
        if (_deferredLayouts > 0)
        {
            SettleDeferred();
        }
    }
    // Told by the toolkit's components when one is added, enabled, disabled or destroyed: the next layout rebuilds
    // what it keeps of the hierarchy instead of trusting it.
    static void NoteElementChanged(const Component& element);

    // The test for a finger: true when its point lies over an element that catches touches, or over a scene
    // object with a tap handler. False for a finger not on the screen.
    [[nodiscard]] bool IsPointerOverInterface(int fingerId);
    // The topmost element catching touches at a screen point, or nullptr (uses the last layout).
    [[nodiscard]] Graphic* Raycast(Vector2 screenPoint) const;
    // Every visible element, first drawn first.
    [[nodiscard]] const std::vector<Ref<Graphic>>& DrawOrder() const
    {
        SettleLayout();
        return _drawOrder;
    }

    void SetScenePicker(ScenePicker picker) { _scenePicker = std::move(picker); }

  private:
    struct Press
    {
        int fingerId = 0;
        Ref<Selectable> control;
        Ref<Component> tapHandler;
    };
    struct Context;
    struct Node;
    struct GroupState;
    struct Projection;
    struct CanvasLayout;

    void LayOut(SceneHost& host);
    static void SettleDeferred();
    // layout (UISystemLayout.cpp)
    void RebuildAll(SceneHost& host);
    [[nodiscard]] bool RootsChanged(SceneHost& host) const;
    [[nodiscard]] std::vector<Canvas*> FindRoots(SceneHost& host) const;
    void Build(CanvasLayout& layout);
    void Collect(CanvasLayout& layout, Transform& transform, int parent);
    // Brings a kept canvas up to date; false when its hierarchy no longer matches and it must be rebuilt.
    [[nodiscard]] bool Update(CanvasLayout& layout, bool force);
    [[nodiscard]] bool PrepareCanvas(CanvasLayout& layout);
    void LayOutNode(CanvasLayout& layout, std::size_t index);
    void Hide(CanvasLayout& layout);
    void SortDrawOrder();
    [[nodiscard]] Selectable* ControlOf(const Graphic* graphic) const;
    [[nodiscard]] GameObject* PickSceneObject(Vector2 screenPoint) const;
    [[nodiscard]] Component* TapHandlerAt(Vector2 screenPoint) const;
    void Begin(const PointerInfo& pointer);
    void Finish(const PointerInfo& pointer, bool lifted);

    std::vector<Ref<Graphic>> _drawOrder;
    std::vector<Press> _presses;
    ScenePicker _scenePicker;

    // layout
    std::vector<CanvasLayout> _canvases;
    int _screenWidth = 0;
    int _screenHeight = 0;
    // Set by the toolkit's components; nothing kept can be trusted until everything is rebuilt.
    bool _elementsChanged = true;
    // The frame's end left the layout due; the count is over every world, so that a read with none due costs a
    // test of one number.
    bool _deferred = false;
    inline static int _deferredLayouts = 0;
    // The main camera, looked up once per layout when a world-space canvas needs it.
    Camera* _mainCamera = nullptr;
    bool _mainCameraKnown = false;
};
} // namespace engine
