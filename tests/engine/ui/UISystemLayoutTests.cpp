// The interface layout lays out again only what changed: after every kind of change, what it computed must be
// what a layout from nothing computes for the same scene.
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/ui/UITestScene.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace
{
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// Everything the layout computes for one element, compared exactly.
struct ElementState
{
    // Identifies the element in failure output; the layout does not compute it.
    std::string name;
    std::array<Vector2, 4> screenCorners{};
    std::array<Vector3, 4> worldCorners{};
    engine::Rect localRect;
    // This and the graphic fields below keep their defaults for an element that has no Graphic, so
    // such elements still compare equal between captures.
    bool onScreen = false;
    bool visible = false;
    float groupAlpha = 1.0f;
    bool catchesTouches = false;
    int sortingOrder = 0;
    // -1 means the element is not in the draw order.
    int drawIndex = -1;
    Vector3 position;

    // Compares every member with exact float equality, and a field added later joins the
    // comparison by itself.
    bool operator==(const ElementState&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// ElementState. It prints only some of the fields: two states that differ in world corners, local
// rectangle, touch catching or position can print alike.
void PrintTo(const ElementState& s, std::ostream* out)
{
    // Corner 0 is the bottom left and corner 2 the top right. For a turned element the result is
    // only the span between those two corners, not its bounds, which is enough for a message.
    const engine::Rect screen = [&s] {
        Vector2 lo = s.screenCorners[0];
        Vector2 hi = s.screenCorners[2];
        return engine::Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }();
    *out << s.name << " screen (" << screen.x << ", " << screen.y << ", " << screen.width << ", " << screen.height
         << ") onScreen " << s.onScreen << " visible " << s.visible << " alpha " << s.groupAlpha << " order "
         << s.sortingOrder << " draw " << s.drawIndex;
}

// An overlay with two panels (one in a canvas group, with a child and a stretched grandchild), a popup in a nested
// canvas, and a world-space label above an object, seen by a camera.
struct LayoutScene : ui_tests::UITestScene
{
    GameObject* panel = nullptr;
    GameObject* child = nullptr;
    GameObject* grandchild = nullptr;
    GameObject* second = nullptr;
    GameObject* popup = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::Canvas* nested = nullptr;
    engine::Camera* camera = nullptr;
    GameObject* mover = nullptr;
    engine::Canvas* label = nullptr;

    // Gives each kind of change something to act on. The starting values differ from those the
    // cases set later, so that each change can show in a capture.
    LayoutScene()
    {
        panel = Element("Panel", {-200, 400}, {500, 300});
        group = panel->AddComponent<engine::CanvasGroup>();
        group->SetAlpha(0.5f);
        child = Element("Child", {50, -40}, {200, 100}, panel);
        // The grandchild's anchors span its parent, so its size is the parent's plus the size
        // delta: 200 by 100 becomes 180 by 80. It therefore has to be laid out again whenever the
        // child's size changes.
        grandchild = Element("Grandchild", {}, {-20, -20}, child);
        Rect(grandchild)->anchorMin = {0, 0};
        Rect(grandchild)->anchorMax = {1, 1};
        second = Element("Second", {200, -300}, {300, 300});
        popup = Element("Popup", {0, 0}, {600, 600});
        nested = popup->AddComponent<engine::Canvas>();
        // Puts the popup above the rest of the overlay; one case lowers it to -1 to send it
        // behind.
        nested->sortingOrder = 2;
        Element("PopupBody", {0, 100}, {400, 200}, popup);

        // The label is given no camera of its own here, and its screen corners are expected to
        // come from this one.
        camera = world->CreateGameObject("Camera")->AddComponent<engine::Camera>();
        camera->GetTransform().SetPosition({0, 2, -10});
        mover = world->CreateGameObject("Wagon");
        label = MakeCanvas("Label", 0);
        label->renderMode = engine::RenderMode::WorldSpace;
        engine::Transform& labelTransform = label->GetTransform();
        labelTransform.SetParent(&mover->GetTransform(), false);
        // Set after parenting, so the offset and scale are relative to the wagon and the label
        // follows when the wagon moves.
        labelTransform.SetLocalPosition({0, 0.75f, 0});
        // One canvas unit becomes a hundredth of a world unit, so the 90 by 60 label measures 0.9
        // by 0.6 in the world.
        labelTransform.SetLocalScale({0.01f, 0.01f, 0.01f});
        Rect(&label->GetGameObject())->sizeDelta = {90, 60};
        label->GetGameObject().AddComponent<engine::Image>();
        Element("Plate", {10, 0}, {60, 30}, &label->GetGameObject());
    }

    // Callers dereference the result straight away, so the object must have a RectTransform.
    static RectTransform* Rect(GameObject* object) { return object->GetComponent<RectTransform>(); }

    // Reads the results through the elements' own getters, whichever UISystem wrote them last.
    // Captures are compared position by position, so they rely on FindObjectsByType giving the
    // same order while the set of elements is unchanged.
    [[nodiscard]] std::vector<ElementState> Capture()
    {
        std::vector<ElementState> states;
        for (const RectTransform* rect : world->FindObjectsByType<RectTransform>())
        {
            ElementState s;
            s.name = rect->GetGameObject().Name();
            s.screenCorners = rect->ScreenCorners();
            s.worldCorners = rect->WorldCorners();
            s.localRect = rect->LocalRect();
            s.onScreen = rect->IsOnScreen();
            if (const engine::Graphic* graphic = rect->GetComponent<engine::Graphic>())
            {
                s.visible = graphic->IsVisible();
                s.groupAlpha = graphic->GroupAlpha();
                s.catchesTouches = graphic->CatchesTouches();
                s.sortingOrder = graphic->SortingOrder();
                s.drawIndex = graphic->DrawIndex();
            }
            // The layout also drives the Transform, so its world position belongs to the result.
            s.position = rect->GetTransform().Position();
            states.push_back(s);
        }
        return states;
    }

    // Takes the system as a parameter so that the world's own order and a fresh system's order can
    // be read the same way. A reference whose graphic no longer exists is listed as "gone", which
    // keeps the list's length and order intact.
    [[nodiscard]] std::vector<std::string> DrawnNames(const engine::UISystem& ui) const
    {
        std::vector<std::string> names;
        for (const engine::Ref<engine::Graphic>& ref : ui.DrawOrder())
        {
            names.push_back(ref ? ref->GetGameObject().Name() : "gone");
        }
        return names;
    }

    // The world's layout brought up to date must agree with a layout that keeps nothing from before.
    void ExpectLikeAFreshLayout()
    {
        UI().RefreshLayout();
        // Copied before the fresh system runs, because that one writes its results into the same
        // elements and would overwrite what is being checked.
        const std::vector<ElementState> kept = Capture();
        const std::vector<std::string> keptOrder = DrawnNames(UI());
        for (const ElementState& s : kept)
        {
            // Checked in one direction only: a visible graphic must have a place in the draw
            // order.
            EXPECT_FALSE(s.visible && s.drawIndex < 0) << s.name << " is shown but not drawn";
        }
        engine::UISystem fresh;
        fresh.RefreshLayout();
        // This Capture reads what the fresh system has just computed for the same elements.
        EXPECT_EQ(kept, Capture());
        EXPECT_EQ(keptOrder, DrawnNames(fresh));
    }
};

TEST(UISystemLayout, EveryChangeIsLaidOutAsALayoutFromNothingWouldBe)
{
    struct Case
    {
        const char* name;
        // Runs on a scene that has already been laid out once, so the next layout starts from kept
        // results.
        std::function<void(LayoutScene&)> change;
    };
    const Case cases[] = {
        {"AParentMovedCarriesItsChildren",
         [](LayoutScene& s) {
             s.Rect(s.panel)->anchoredPosition = {-100, 250};
         }},
        {"AParentScaledScalesItsChildren",
         [](LayoutScene& s) {
             s.panel->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
         }},
        {"AParentTurnedTurnsItsChildren",
         [](LayoutScene& s) {
             s.panel->GetTransform().SetLocalEulerAngles({0, 0, 30});
         }},
        {"ASizeChangeResizesStretchedChildren",
         [](LayoutScene& s) {
             // The stretched grandchild goes from 180 by 80 to 300 by 160 without being touched
             // itself.
             s.Rect(s.child)->sizeDelta = {320, 180};
         }},
        {"AnchorsAndPivotPlaceAgain",
         [](LayoutScene& s) {
             // The child now stretches along the panel's bottom edge: 500 from the anchors plus
             // its size delta of 200 makes it 700 wide, while its height stays 100.
             s.Rect(s.child)->anchorMin = {0, 0};
             s.Rect(s.child)->anchorMax = {1, 0};
             s.Rect(s.child)->pivot = {0, 0};
         }},
        {"OneAnchorCoordinateMoves", [](LayoutScene& s) { s.Rect(s.grandchild)->anchorMax.x = 0.3f; }},
        {"TheLabelsObjectMoved",
         [](LayoutScene& s) {
             s.mover->GetTransform().Translate({1, 0, 2});
         }},
        {"TheLabelTurned",
         [](LayoutScene& s) {
             s.label->GetTransform().SetLocalEulerAngles({0, 40, 0});
         }},
        {"TheCameraMoved",
         [](LayoutScene& s) {
             s.camera->GetTransform().Translate({0.5f, 1, -2});
         }},
        {"TheCameraWidened", [](LayoutScene& s) { s.camera->fieldOfView = 80; }},
        {"TheScreenResized", [](LayoutScene& s) { s.world->SetScreenSize(720, 1600); }},
        {"TheScalerChanged",
         [](LayoutScene& s) {
             // Half the reference resolution on a 1080 by 1920 screen doubles the canvas scale
             // from 1 to 2.
             s.canvas->GetComponent<engine::CanvasScaler>()->referenceResolution = {540, 960};
         }},
        {"AGroupFaded", [](LayoutScene& s) { s.group->SetAlpha(0.25f); }},
        {"AGroupStoppedBlocking", [](LayoutScene& s) { s.group->SetBlocksRaycasts(false); }},
        {"ASubtreeDeactivated", [](LayoutScene& s) { s.panel->SetActive(false); }},
        {"ASubtreeMovedWhileInactiveComesBackInPlace",
         [](LayoutScene& s) {
             s.panel->SetActive(false);
             // Lays out while the panel is inactive, so the edits below come after the layout has
             // seen it hidden. They must still take effect once it is active again.
             s.UI().RefreshLayout();
             s.Rect(s.panel)->anchoredPosition = {100, -100};
             s.Rect(s.child)->sizeDelta = {80, 80};
             s.panel->SetActive(true);
         }},
        {"AnElementReparented",
         [](LayoutScene& s) { s.child->GetTransform().SetParent(&s.second->GetTransform(), false); }},
        {"AnElementBroughtToTheFront", [](LayoutScene& s) { s.panel->GetTransform().SetAsLastSibling(); }},
        {"ANestedCanvasReordered", [](LayoutScene& s) { s.nested->sortingOrder = -1; }},
        {"ANestedCanvasDisabled", [](LayoutScene& s) { s.nested->SetEnabled(false); }},
        {"AGraphicDisabled", [](LayoutScene& s) { s.child->GetComponent<engine::Image>()->SetEnabled(false); }},
        {"AnElementJoinsFromOutside",
         [](LayoutScene& s) {
             GameObject* late = s.world->CreateGameObject("Late");
             late->AddComponent<RectTransform>()->sizeDelta = {40, 40};
             late->AddComponent<engine::Image>();
             // Lays the element out once while it belongs to no canvas, so joining the panel has
             // to replace a result that already exists.
             s.UI().RefreshLayout();
             late->GetTransform().SetParent(&s.panel->GetTransform(), false);
         }},
        {"AnElementDestroyed", [](LayoutScene& s) { s.world->Destroy(s.child); }},
        {"TheLabelsObjectDestroyed", [](LayoutScene& s) { s.world->Destroy(s.mover); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LayoutScene scene;
        // Without this first layout there would be nothing kept from before, and both sides of the
        // comparison would be layouts from nothing.
        scene.UI().RefreshLayout();
        const std::vector<ElementState> before = scene.Capture();
        c.change(scene);
        scene.ExpectLikeAFreshLayout();
        // Through a whole frame (and the destroy flush) it stays so.
        scene.world.Step();
        scene.ExpectLikeAFreshLayout();
        // Guards the case itself: a change with no visible result would pass the comparisons above
        // without testing anything.
        EXPECT_NE(scene.Capture(), before) << "the change should show in the layout";
    }
}

// The layout derives world corners and screen points itself; they must be exactly what the Transform and the
// camera give, or taps and drawing would drift apart from positions the game reads.
TEST(UISystemLayout, CornersAreExactlyWhatTheTransformAndTheCameraGive)
{
    LayoutScene scene;
    // Uneven scales and odd angles on both canvases make rounding differences likely to show,
    // which right angles and a scale of 1 could hide.
    scene.panel->GetTransform().SetLocalEulerAngles({0, 0, 17});
    scene.panel->GetTransform().SetLocalScale({0.7f, 1.3f, 1});
    scene.mover->GetTransform().SetPosition({1.3f, 0.2f, 3.1f});
    scene.label->GetTransform().SetLocalEulerAngles({5, 33, 0});
    scene.camera->GetTransform().SetEulerAngles({12, -7, 0});
    scene.UI().RefreshLayout();
    // Plate is the only element the scene puts under the label, so it is child 0.
    GameObject* plate = &scene.label->GetTransform().GetChild(0)->GetGameObject();
    // One element from the overlay and one from the world-space canvas, as the two reach the
    // screen by different routes.
    for (GameObject* object : {scene.grandchild, plate})
    {
        SCOPED_TRACE(object->Name());
        const RectTransform* rect = LayoutScene::Rect(object);
        const engine::Rect r = rect->LocalRect();
        // Listed in the order the corner arrays use: bottom left, top left, top right, bottom
        // right.
        const std::array<Vector3, 4> local = {Vector3{r.x, r.y, 0}, Vector3{r.x, r.y + r.height, 0},
                                              Vector3{r.x + r.width, r.y + r.height, 0},
                                              Vector3{r.x + r.width, r.y, 0}};
        for (std::size_t i = 0; i < 4; ++i)
        {
            const Vector3 world = object->GetTransform().TransformPoint(local[i]);
            // Compared exactly and not within a tolerance, so a mathematically equal formula that
            // rounds differently fails here.
            EXPECT_EQ(rect->WorldCorners()[i], world);
            if (object == scene.grandchild)
            {
                // In the overlay world units are pixels, so the screen point is the world point
                // without its depth.
                EXPECT_EQ(rect->ScreenCorners()[i], (Vector2{world.x, world.y}));
            }
            else
            {
                const Vector3 screen = scene.camera->WorldToScreenPoint(world);
                EXPECT_EQ(rect->ScreenCorners()[i], (Vector2{screen.x, screen.y}));
            }
        }
    }
}

// A component that moves an element in its per-frame update, as a tween or a game script does.
class Slide final : public engine::Component
{
  public:
    // Must be set before the first frame runs, since Update uses it unchecked.
    RectTransform* rect = nullptr;
    Vector2 to;
    void Update() override { rect->anchoredPosition = to; }
};

TEST(UISystemLayout, WhatMovesInAFrameIsWhereTheFrameEndAndLaterReadsAndTheNextFramesTapsFindIt)
{
    LayoutScene scene;
    // Gives the scene a finished layout before Slide exists, so the move has to replace kept
    // results.
    scene.world.Step();
    auto* slide = scene.world->CreateGameObject("Slider")->AddComponent<Slide>();
    slide->rect = LayoutScene::Rect(scene.second);
    // The element's centre goes to (540 - 300, 960 - 600) = (240, 360), so its 300 by 300
    // rectangle starts at (90, 210).
    slide->to = {-300, -600};
    // A frame-end hook (where the desktop renderer draws) reads it where this frame's update put it.
    engine::Rect drawnAt;
    // The hook writes to a local by reference and stays registered for the later frames, so
    // drawnAt has to outlive each Step below.
    scene.world->AddFrameEndHook([&drawnAt, slide] { drawnAt = slide->rect->ScreenRect(); });
    scene.world.Step();
    EXPECT_EQ(drawnAt, (engine::Rect{90, 210, 300, 300}));
    // So does a read between frames.
    EXPECT_EQ(slide->rect->ScreenRect(), (engine::Rect{90, 210, 300, 300}));
    // The next frame's touch tests see it there too, before any update runs.
    scene.input.Press(0, {240, 360});
    scene.world.Step();
    EXPECT_TRUE(scene.UI().IsPointerOverInterface(0));
    EXPECT_EQ(scene.UI().Raycast({240, 360}), scene.second->GetComponent<engine::Graphic>());
}
} // namespace
