/*
 * Checks the interface system from placement to touch: where anchors, pivots and canvas scale put
 * each element, what order graphics are drawn in, and which element or scene object a finger
 * reaches. The tests build elements with UITestScene, call RefreshLayout after changing them, and
 * then read rectangles, the draw order or a raycast. Taps go through whole frames instead, with an
 * element that catches the touch taking precedence over scene objects. Conversions between world,
 * screen and canvas points are checked against the camera and by going there and back.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ITapHandler.h"
#include "engine/ui/ScreenPoints.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/ui/UITestScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using engine::Vector2;
using ui_tests::UITestScene;

// Lays out first so that the raycast sees changes the test has just made. A miss is reported as
// "none", so no test element may have that name.
std::string HitName(UITestScene& scene, Vector2 screen)
{
    scene.UI().RefreshLayout();
    const engine::Graphic* hit = scene.UI().Raycast(screen);
    return hit != nullptr ? hit->GetGameObject().Name() : "none";
}

TEST(UISystem, AnchorsPivotAndSizePlaceTheRectangle)
{
    struct Case
    {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        engine::Rect expected;
    };
    // The size is the anchor span of the 1080 by 1920 parent plus the size delta, and the pivot
    // sits at the anchors plus the position. For the top right case the pivot is at (1070, 1900),
    // and taking off 100 by 50 gives (970, 1850). For the stretched bar the width is 1080 - 40 =
    // 1040, centred on 540, so it starts at 20.
    const Case cases[] = {
        {"CentredBox", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {440, 910, 200, 100}},
        {"TopRightCornerPivot", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {970, 1850, 100, 50}},
        {"BottomStretchedBar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {-40, 120}, {20, 30, 1040, 120}},
        {"FullScreen", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1080, 1920}},
        {"LowerLeftPivotOffset", {0, 0}, {0, 0}, {0, 0}, {5, 7}, {10, 10}, {5, 7, 10, 10}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        UITestScene scene;
        engine::GameObject* element = scene.Element("E", {}, {});
        auto* rect = element->GetComponent<engine::RectTransform>();
        rect->anchorMin = c.anchorMin;
        rect->anchorMax = c.anchorMax;
        rect->pivot = c.pivot;
        rect->anchoredPosition = c.anchoredPosition;
        rect->sizeDelta = c.sizeDelta;
        scene.UI().RefreshLayout();
        EXPECT_EQ(rect->ScreenRect(), c.expected);
        // Size is in canvas units; it can be compared with pixels here because the canvas scale is
        // 1.
        EXPECT_EQ(rect->Size(), c.expected.Size());
        // The Transform follows: its world position is the pivot in pixels.
        const engine::Vector3 p = element->GetTransform().Position();
        EXPECT_FLOAT_EQ(p.x, c.expected.x + c.pivot.x * c.expected.width);
        EXPECT_FLOAT_EQ(p.y, c.expected.y + c.pivot.y * c.expected.height);
    }
}

TEST(UISystem, ChildrenLayOutInsideTheirParentAndScaleWithIt)
{
    UITestScene scene;
    // The panel covers x 440 to 840 and y 860 to 1060. The child's anchors take its left half at
    // full height.
    engine::GameObject* panel = scene.Element("Panel", {100, 0}, {400, 200});
    engine::GameObject* child = scene.Element("Child", {}, {}, panel);
    auto* rect = child->GetComponent<engine::RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {0.5f, 1};
    scene.UI().RefreshLayout();
    EXPECT_EQ(rect->ScreenRect(), (engine::Rect{440, 860, 200, 200}));

    // A popup scales its content from the content's pivot.
    panel->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    scene.UI().RefreshLayout();
    EXPECT_EQ(panel->GetComponent<engine::RectTransform>()->ScreenRect(), (engine::Rect{540, 910, 200, 100}));
    EXPECT_EQ(rect->ScreenRect(), (engine::Rect{540, 910, 100, 100}));

    // A zero scale leaves no area and cannot be inverted, and a touch at the panel's own centre
    // has to miss.
    panel->GetTransform().SetLocalScale({0, 0, 0});
    EXPECT_EQ(HitName(scene, UITestScene::Screen({100, 0})), "none");
}

TEST(UISystem, CanvasScalesFromTheReferenceResolution)
{
    struct Case
    {
        int width, height;
        float match;
        float expectedScale;
    };
    // Match 0 follows the width ratio and match 1 the height ratio. At 1080 by 960 these are 1 and
    // 0.5. Between them the blend is geometric: 2160 by 960 has ratios 2 and 0.5, and halfway
    // gives 1, where a plain average would give 1.25.
    const Case cases[] = {
        {1080, 1920, 0.5f, 1.0f}, {540, 960, 0.5f, 0.5f},  {2160, 3840, 0.0f, 2.0f},
        {1080, 960, 0.0f, 1.0f},  {1080, 960, 1.0f, 0.5f}, {2160, 960, 0.5f, 1.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " match " + std::to_string(c.match));
        UITestScene scene;
        scene.canvas->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight = c.match;
        scene.world->SetScreenSize(c.width, c.height);
        engine::GameObject* button = scene.Element("B", {0, 0}, {200, 100});
        scene.UI().RefreshLayout();
        EXPECT_FLOAT_EQ(scene.canvas->ScaleFactor(), c.expectedScale);
        const engine::Rect r = button->GetComponent<engine::RectTransform>()->ScreenRect();
        EXPECT_FLOAT_EQ(r.width, 200.0f * c.expectedScale);
        // Elements scale about the screen centre, so a centred button stays centred at every
        // resolution.
        EXPECT_FLOAT_EQ(r.Center().x, static_cast<float>(c.width) / 2.0f);
        EXPECT_FLOAT_EQ(r.Center().y, static_cast<float>(c.height) / 2.0f);
    }
}

TEST(UISystem, TopmostCatchingElementTakesTheTouch)
{
    // Back and Front overlap at the centre; Front is the later sibling.
    struct Case
    {
        const char* name;
        // Applied after both elements exist and before the first layout.
        std::function<void(UITestScene&, engine::GameObject& back, engine::GameObject& front)> change;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"LaterSiblingIsOnTop", [](UITestScene&, engine::GameObject&, engine::GameObject&) {}, "Front"},
        {"SiblingOrderChanged",
         [](UITestScene&, engine::GameObject& back, engine::GameObject&) { back.GetTransform().SetAsLastSibling(); },
         "Back"},
        {"NotARaycastTarget",
         [](UITestScene&, engine::GameObject&, engine::GameObject& front) {
             front.GetComponent<engine::Image>()->raycastTarget = false;
         },
         "Back"},
        {"InvisibleStillCatches",
         [](UITestScene&, engine::GameObject&, engine::GameObject& front) {
             // Both the image's own alpha and its group's alpha are zero, yet neither one stops
             // the element from catching touches.
             front.GetComponent<engine::Image>()->color.a = 0.0f;
             front.AddComponent<engine::CanvasGroup>()->SetAlpha(0.0f);
         },
         "Front"},
        {"GroupStopsBlocking",
         [](UITestScene&, engine::GameObject&, engine::GameObject& front) {
             front.AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
         },
         "Back"},
        {"InactiveObject", [](UITestScene&, engine::GameObject&, engine::GameObject& front) { front.SetActive(false); },
         "Back"},
        {"DisabledImage",
         [](UITestScene&, engine::GameObject&, engine::GameObject& front) {
             front.GetComponent<engine::Image>()->SetEnabled(false);
         },
         "Back"},
        {"HigherCanvasOnAnEarlierSibling",
         [](UITestScene&, engine::GameObject& back, engine::GameObject&) {
             // A canvas on the element itself lifts it above its later sibling, so sorting order
             // outranks sibling order.
             back.AddComponent<engine::Canvas>()->sortingOrder = 2;
         },
         "Back"},
        {"DisabledNestedCanvasHidesItsTree",
         [](UITestScene&, engine::GameObject&, engine::GameObject& front) {
             // Disabling the nested canvas hides the element altogether; it does not fall back to
             // being drawn by the canvas above it.
             front.AddComponent<engine::Canvas>()->SetEnabled(false);
         },
         "Back"},
        {"HigherRootCanvasCreatedEarlierWins",
         [](UITestScene& scene, engine::GameObject&, engine::GameObject& front) {
             // Front moves to a canvas created later but with a lower sorting order, which shows
             // that the order decides and not the time of creation.
             scene.canvas->sortingOrder = 5;
             engine::Canvas* other = scene.MakeCanvas("Other", 1);
             front.GetTransform().SetParent(&other->GetTransform(), false);
         },
         "Back"},
        {"DisabledRootCanvasCatchesNothing",
         [](UITestScene& scene, engine::GameObject&, engine::GameObject&) { scene.canvas->SetEnabled(false); }, "none"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        UITestScene scene;
        // Back covers x 390 to 690 and Front 440 to 740, so both contain the centre at 540.
        engine::GameObject* back = scene.Element("Back", {0, 0}, {300, 300});
        engine::GameObject* front = scene.Element("Front", {50, 0}, {300, 300});
        c.change(scene, *back, *front);
        EXPECT_EQ(HitName(scene, UITestScene::Screen({0, 0})), c.expected);
    }
}

TEST(UISystem, DrawOrderFollowsTheHitOrderAndHidesWhatIsGone)
{
    UITestScene scene;
    // The sorting order of 10 is deliberately high, to show that it does not lift a world-space
    // canvas above the overlay.
    engine::Canvas* world = scene.MakeCanvas("WorldCanvas", 10);
    world->renderMode = engine::RenderMode::WorldSpace;
    // Places the canvas in front of the camera created next, which keeps its default position.
    world->GetTransform().SetPosition({0, 0, 10});
    scene.world->CreateGameObject("Camera")->AddComponent<engine::Camera>();
    engine::GameObject* a = scene.Element("A", {}, {10, 10});
    engine::GameObject* b = scene.Element("B", {}, {10, 10}, a);
    engine::GameObject* label = scene.Element("InWorld", {}, {10, 10}, &world->GetGameObject());
    scene.UI().RefreshLayout();
    std::vector<std::string> names;
    for (const auto& g : scene.UI().DrawOrder())
    {
        names.push_back(g->GetGameObject().Name());
    }
    // World-space canvases lie under the overlay whatever their sorting order.
    EXPECT_EQ(names, (std::vector<std::string>{"InWorld", "A", "B"}));
    // Indexes count from 0 over all canvases, and a parent is drawn before its child.
    EXPECT_EQ(b->GetComponent<engine::Image>()->DrawIndex(), 2);

    // Only the parent is switched off, but its child has to leave the draw order as well, while
    // the other canvas stays visible.
    a->SetActive(false);
    scene.UI().RefreshLayout();
    EXPECT_FALSE(b->GetComponent<engine::Image>()->IsVisible());
    EXPECT_EQ(b->GetComponent<engine::Image>()->DrawIndex(), -1);
    EXPECT_TRUE(label->GetComponent<engine::Image>()->IsVisible());
}

TEST(UISystem, GroupsCombineDownToTheFirstThatIgnoresItsParents)
{
    struct Case
    {
        const char* name;
        bool innerIgnoresParents;
        float expectedAlpha;
        bool expectedInteractable;
        bool expectedBlocks;
    };
    // Alphas multiply, 0.5 * 0.4 = 0.2, and a flag holds only if each group allows it, so the
    // outer group's refusals win. When the inner group ignores its parents, the outer one has no
    // effect at all.
    const Case cases[] = {
        {"Combined", false, 0.5f * 0.4f, false, false},
        {"InnerIgnoresOuter", true, 0.4f, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        UITestScene scene;
        engine::GameObject* outer = scene.Element("Outer", {}, {100, 100});
        engine::GameObject* inner = scene.Element("Inner", {}, {100, 100}, outer);
        engine::GameObject* leaf = scene.Element("Leaf", {}, {100, 100}, inner);
        auto* outerGroup = outer->AddComponent<engine::CanvasGroup>();
        outerGroup->SetAlpha(0.5f);
        outerGroup->SetInteractable(false);
        outerGroup->SetBlocksRaycasts(false);
        auto* innerGroup = inner->AddComponent<engine::CanvasGroup>();
        innerGroup->SetAlpha(0.4f);
        innerGroup->SetIgnoreParentGroups(c.innerIgnoresParents);
        // The image's own alpha is kept apart from the group alpha: only EffectiveAlpha includes
        // it.
        leaf->GetComponent<engine::Image>()->color.a = 0.5f;

        // Asked directly on the object before the layout runs; the values the image holds after
        // the layout must agree with it.
        const engine::CanvasGroup::Combined combined = engine::CanvasGroup::Evaluate(*leaf);
        EXPECT_FLOAT_EQ(combined.alpha, c.expectedAlpha);
        EXPECT_EQ(combined.interactable, c.expectedInteractable);
        EXPECT_EQ(combined.blocksRaycasts, c.expectedBlocks);

        scene.UI().RefreshLayout();
        const auto* image = leaf->GetComponent<engine::Image>();
        EXPECT_FLOAT_EQ(image->GroupAlpha(), c.expectedAlpha);
        // The image's 0.5 times the group result: 0.1 when combined and 0.2 when the inner group
        // stands alone.
        EXPECT_FLOAT_EQ(image->EffectiveAlpha(), 0.5f * c.expectedAlpha);
        EXPECT_EQ(image->CatchesTouches(), c.expectedBlocks);
    }
}

TEST(UISystem, CanvasGroupAlphaIsClamped)
{
    UITestScene scene;
    auto* group = scene.Element("G", {}, {1, 1})->AddComponent<engine::CanvasGroup>();
    // Values outside 0 to 1 are brought to the nearest end, not rejected.
    group->SetAlpha(1.5f);
    EXPECT_EQ(group->Alpha(), 1.0f);
    group->SetAlpha(-0.5f);
    EXPECT_EQ(group->Alpha(), 0.0f);
}

// A scene object that counts its taps; the picker below reports it for the left half of the screen.
class TapCounter final : public engine::Component, public engine::ITapHandler
{
  public:
    void OnTap(const engine::PointerInfo& pointer) override
    {
        ++taps;
        lastFinger = pointer.fingerId;
    }
    int taps = 0;
    // -1 until the first tap arrives.
    int lastFinger = -1;
};

// A scene with a tap handler and a stand-alone picker in place of cameras and colliders, so the
// tests can choose what a finger finds by its x coordinate alone.
struct TapScene : UITestScene
{
    engine::GameObject* offer = nullptr;
    TapCounter* counter = nullptr;

    TapScene()
    {
        offer = world->CreateGameObject("Offer");
        engine::GameObject* model = world->CreateGameObject("Model");
        // The picker reports this child while the handler sits on the parent, so a tap has to look
        // up the hierarchy to find it.
        model->GetTransform().SetParent(&offer->GetTransform());
        counter = offer->AddComponent<TapCounter>();
        // The picker outlives this constructor, so it keeps a copy of the reference and asks it
        // for the object at each pick.
        const engine::Ref<engine::GameObject> hit = model;
        UI().SetScenePicker([hit](Vector2 p) { return p.x < 540.0f ? hit.Get() : nullptr; });
    }
};

TEST(UISystem, SceneObjectsGetTapsThatNoElementCatches)
{
    struct Case
    {
        const char* name;
        Vector2 press, release;
        bool elementInFront;
        int expectedTaps;
    };
    // A tap counts when press and release both find the object. A 20 pixel slide between them is
    // allowed, but starting or ending in the right half is not.
    const Case cases[] = {
        {"TapOnTheObject", {100, 100}, {120, 100}, false, 1},
        {"LiftedElsewhere", {100, 100}, {900, 100}, false, 0},
        {"PressedElsewhere", {900, 100}, {100, 100}, false, 0},
        {"ElementInFront", {100, 100}, {100, 100}, true, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TapScene scene;
        if (c.elementInFront)
        {
            auto* rect = scene.Element("Panel", {}, {})->GetComponent<engine::RectTransform>();
            // With anchors on the screen's corners and no size delta the panel covers everything,
            // so it catches the touch before the picker's object can get it.
            rect->anchorMin = {0, 0};
            rect->anchorMax = {1, 1};
        }
        scene.input.Press(3, c.press);
        scene.world.Step();
        // The move gets a frame of its own, and the finger is then lifted where it last was.
        scene.input.Move(3, c.release);
        scene.world.Step();
        scene.input.Release(3);
        scene.world.Step();
        EXPECT_EQ(scene.counter->taps, c.expectedTaps);
        if (c.expectedTaps > 0)
        {
            // The handler has to be told which finger tapped, so the test uses one other than 0.
            EXPECT_EQ(scene.counter->lastFinger, 3);
        }
    }
}

TEST(UISystem, SceneTapsFindTheColliderOnTheMainCameraRay)
{
    UITestScene scene;
    auto* camera = scene.world->CreateGameObject("Camera")->AddComponent<engine::Camera>();
    camera->GetTransform().SetPosition({0, 10, -10});
    // From 10 up and 10 back, a downward tilt of 45 degrees points the camera straight at the
    // origin, where the collider is.
    camera->GetTransform().SetEulerAngles({45, 0, 0});
    engine::GameObject* offer = scene.world->CreateGameObject("Offer");
    auto* collider = offer->AddComponent<engine::BoxCollider>();
    // Tap picking has to find triggers too, not just solid colliders.
    collider->isTrigger = true;
    auto* counter = offer->AddComponent<TapCounter>();
    const engine::Vector3 onScreen = camera->WorldToScreenPoint({0, 0, 0});
    scene.world.Step();

    scene.input.Tap(scene.world, {onScreen.x, onScreen.y});
    EXPECT_EQ(counter->taps, 1);
    // 300 pixels to the right the ray passes beside the box, so the count must not change.
    scene.input.Tap(scene.world, {onScreen.x + 300.0f, onScreen.y});
    EXPECT_EQ(counter->taps, 1);
}

TEST(UISystem, PointerOverInterfaceCountsCatchingElementsAndTapHandlers)
{
    TapScene scene;
    engine::GameObject* button = scene.Element("Button", {300, 0}, {200, 200});
    button->AddComponent<engine::Button>()->SetInteractable(false);
    // Reads the answer while the finger is still down, then lifts it and runs two frames so that
    // the next call starts with no touch left over.
    const auto overAt = [&](Vector2 point) {
        scene.input.Press(0, point);
        scene.world.Step();
        const bool over = scene.UI().IsPointerOverInterface(0);
        scene.input.Release(0);
        scene.world.Step(2);
        return over;
    };
    // A non-interactable button still catches the touch.
    EXPECT_TRUE(overAt(UITestScene::Screen({300, 0})));
    // No element lies here; the answer comes from the tap handler in the left half of the screen.
    EXPECT_TRUE(overAt({100, 100}));
    EXPECT_FALSE(overAt({900, 100}));
    // The finger has been lifted, so it is over nothing.
    EXPECT_FALSE(scene.UI().IsPointerOverInterface(0));

    // A disabled handler no longer counts, even though the picker still reports its object.
    scene.offer->GetComponent<TapCounter>()->SetEnabled(false);
    EXPECT_FALSE(overAt({100, 100}));
}

TEST(UISystem, OverlayLocalPointsAreCanvasUnitsAroundThePivot)
{
    UITestScene scene;
    scene.world->SetScreenSize(540, 960);
    engine::GameObject* panel = scene.Element("Panel", {100, 50}, {200, 100});
    scene.UI().RefreshLayout();
    const auto& rect = *panel->GetComponent<engine::RectTransform>();
    // Scale 0.5: the panel's pivot sits at (270 + 50, 480 + 25) pixels.
    const std::optional<Vector2> local = engine::ScreenPointToLocalPointInRectangle(rect, {330, 500});
    ASSERT_TRUE(local.has_value());
    // The point is (10, -5) pixels from the pivot, and dividing by the scale of 0.5 gives (20,
    // -10) canvas units.
    EXPECT_FLOAT_EQ(local->x, 20.0f);
    EXPECT_FLOAT_EQ(local->y, -10.0f);
    // Without a camera the world position is taken as pixels already, which is how overlay
    // elements are placed.
    const Vector2 pivot = engine::WorldToScreenPoint(nullptr, panel->GetTransform().Position());
    EXPECT_EQ(pivot, (Vector2{320, 505}));
}

TEST(UISystem, WorldPointThroughTheCameraLandsInTheCanvasRectangle)
{
    UITestScene scene;
    auto* camera = scene.world->CreateGameObject("Camera")->AddComponent<engine::Camera>();
    camera->GetTransform().SetPosition({0, 10, -10});
    camera->GetTransform().SetEulerAngles({30, 0, 0});
    // A world target shown on a hand in the overlay canvas, as a tutorial pointer does.
    const engine::Vector3 target{2, 0, 3};
    const Vector2 screen = engine::WorldToScreenPoint(camera, target);
    const engine::Vector3 direct = camera->WorldToScreenPoint(target);
    EXPECT_EQ(screen, (Vector2{direct.x, direct.y}));

    auto* canvasRect = scene.canvas->GetComponent<engine::RectTransform>();
    scene.UI().RefreshLayout();
    // The camera is null because the canvas is an overlay; the scene camera was needed only to
    // find the screen point.
    const std::optional<Vector2> local = engine::ScreenPointToLocalPointInRectangle(*canvasRect, screen, nullptr);
    ASSERT_TRUE(local.has_value());
    // The local point can serve directly as the hand's position because both are measured from the
    // canvas centre.
    engine::GameObject* hand = scene.Element("Hand", *local, {10, 10});
    scene.UI().RefreshLayout();
    const engine::Vector3 handPosition = hand->GetTransform().Position();
    EXPECT_NEAR(handPosition.x, screen.x, 1e-3f);
    EXPECT_NEAR(handPosition.y, screen.y, 1e-3f);

    // A world-space canvas facing the camera: the screen point of one of its points converts back to it.
    engine::Canvas* worldCanvas = scene.MakeCanvas("Bar", 0);
    worldCanvas->renderMode = engine::RenderMode::WorldSpace;
    worldCanvas->worldCamera = camera;
    engine::Transform& bar = worldCanvas->GetTransform();
    bar.SetPosition({1, 2, 4});
    // Sharing the camera's rotation sets the canvas plane square to the view, so the ray through
    // the screen point meets it.
    bar.SetRotation(camera->GetTransform().Rotation());
    bar.SetLocalScale({0.01f, 0.01f, 0.01f});
    // At a scale of 0.01 this point is only 0.3 and -0.2 world units from the pivot.
    const engine::Vector3 point = bar.TransformPoint({30, -20, 0});
    const std::optional<Vector2> back = engine::ScreenPointToLocalPointInRectangle(
        *worldCanvas->GetComponent<engine::RectTransform>(), engine::WorldToScreenPoint(camera, point));
    ASSERT_TRUE(back.has_value());
    // The tolerance is wider than above because the small scale magnifies errors: 0.0001 world
    // units already count as 0.01 canvas units.
    EXPECT_NEAR(back->x, 30.0f, 1e-2f);
    EXPECT_NEAR(back->y, -20.0f, 1e-2f);
}

TEST(UISystem, WorldSpaceElementsAreHitThroughTheirCamera)
{
    UITestScene scene;
    auto* camera = scene.world->CreateGameObject("Camera")->AddComponent<engine::Camera>();
    engine::Canvas* worldCanvas = scene.MakeCanvas("Bar", 0);
    worldCanvas->renderMode = engine::RenderMode::WorldSpace;
    worldCanvas->GetTransform().SetPosition({0, 0, 10});
    worldCanvas->GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
    // Scaled by 0.01, the bar is 2 by 1 world units around the centre of the view.
    worldCanvas->GetComponent<engine::RectTransform>()->sizeDelta = {200, 100};
    worldCanvas->GetGameObject().AddComponent<engine::Image>();
    scene.UI().RefreshLayout();
    EXPECT_EQ(HitName(scene, {540, 960}), "Bar");
    // 440 pixels left of the centre, well past the bar's edge.
    EXPECT_EQ(HitName(scene, {100, 960}), "none");

    // Behind the camera it is not on screen at all.
    camera->GetTransform().SetEulerAngles({0, 180, 0});
    // The bar still lies on the camera's axis, so projecting it without regard to depth would put
    // it at this same point.
    EXPECT_EQ(HitName(scene, {540, 960}), "none");
}
} // namespace
