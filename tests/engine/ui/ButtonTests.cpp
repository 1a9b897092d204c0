/*
 * Drives buttons with simulated fingers and checks when OnClick runs and in what order its
 * listeners are called. ButtonScene gives each test a fresh world holding one button whose two
 * listeners append to a shared log, and the tests compare that log. A press and its release get a
 * frame each through world.Step(), while Tap plays the whole gesture in one call.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UITestScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using engine::Vector2;
using ui_tests::UITestScene;

// Members are built in declaration order, so the object exists before its button and calls before
// the listeners that write to it. The lambdas capture this, so a ButtonScene has to stay where it
// was made.
struct ButtonScene : UITestScene
{
    engine::GameObject* object = Element("Button", {0, 0}, {200, 100});
    engine::Button* button = object->AddComponent<engine::Button>();
    std::vector<std::string> calls;
    engine::Subscription first = button->OnClick.Join([this] { calls.push_back("first"); });
    engine::Subscription second = button->OnClick.Join([this] { calls.push_back("second"); });

    // Element positions are offsets from the screen centre, so the 200 by 100 button covers x 440
    // to 640 and y 910 to 1010. Over is its centre and Away lies well below it.
    static constexpr Vector2 Over{540, 960};
    static constexpr Vector2 Away{540, 300};
};

TEST(Button, ClickNeedsPressAndReleaseOverAnInteractableButton)
{
    struct Case
    {
        const char* name;
        // Runs after the press frame, before the release.
        std::function<void(ButtonScene&)> whilePressed;
        Vector2 release;
        bool clicked;
    };
    const std::vector<Case> cases = {
        {"TapOnTheButton", [](ButtonScene&) {}, ButtonScene::Over, true},
        {"SlidOffBeforeLifting", [](ButtonScene&) {}, ButtonScene::Away, false},
        {"SlidOffAndBackAgain",
         [](ButtonScene& s) {
             // The frame in between shows the button the finger outside it; without that frame
             // only the final position would be seen.
             s.input.Move(0, ButtonScene::Away);
             s.world.Step();
         },
         ButtonScene::Over, true},
        {"MadeNonInteractable", [](ButtonScene& s) { s.button->SetInteractable(false); }, ButtonScene::Over, false},
        {"GroupLocked", [](ButtonScene& s) { s.object->AddComponent<engine::CanvasGroup>()->SetInteractable(false); },
         ButtonScene::Over, false},
        {"CoveredByALaterSibling",
         [](ButtonScene& s) {
             s.Element("Cover", {0, 0}, {500, 500});
         },
         ButtonScene::Over, false},
        {"ObjectDeactivated", [](ButtonScene& s) { s.object->SetActive(false); }, ButtonScene::Over, false},
        {"Cancelled",
         [](ButtonScene& s) {
             s.input.Cancel(0);
             s.world.Step();
         },
         ButtonScene::Over, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ButtonScene scene;
        scene.input.Press(0, ButtonScene::Over);
        scene.world.Step();
        EXPECT_TRUE(scene.button->IsPressed());
        c.whilePressed(scene);
        scene.input.Release(0, c.release);
        scene.world.Step();
        // The pressed state has to end in every case, including those that give no click.
        EXPECT_FALSE(scene.button->IsPressed());
        const std::vector<std::string> expected =
            c.clicked ? std::vector<std::string>{"first", "second"} : std::vector<std::string>{};
        EXPECT_EQ(scene.calls, expected);
    }
}

TEST(Button, PressOnALockedButtonIsNotRememberedWhenItUnlocks)
{
    ButtonScene scene;
    auto* group = scene.object->AddComponent<engine::CanvasGroup>();
    group->SetInteractable(false);
    scene.input.Press(0, ButtonScene::Over);
    // This frame handles the press while the group is locked, so unlocking before the release
    // comes too late for a click.
    scene.world.Step();
    group->SetInteractable(true);
    scene.input.Release(0);
    scene.world.Step();
    EXPECT_TRUE(scene.calls.empty());
}

TEST(Button, LabelOnTheButtonPassesTheTapToIt)
{
    ButtonScene scene;
    // The label is a graphic of its own over the button's centre, so the finger hits it first and
    // the tap has to reach the parent.
    scene.Element("Label", {0, 0}, {100, 50}, scene.object);
    scene.input.Tap(scene.world, ButtonScene::Over);
    EXPECT_EQ(scene.calls.size(), 2u);
}

TEST(Button, ListenerThatLeavesDuringAClickStillRunsThisTime)
{
    ButtonScene scene;
    engine::Subscription leaving;
    // The variable is declared before the join so that the lambda can drop its own subscription.
    // The first tap logs first, second and leaving; the second tap finds only second still joined.
    leaving = scene.button->OnClick.Join([&] {
        scene.calls.push_back("leaving");
        leaving.Leave();
        scene.first.Leave();
    });
    scene.input.Tap(scene.world, ButtonScene::Over);
    scene.input.Tap(scene.world, ButtonScene::Over);
    EXPECT_EQ(scene.calls, (std::vector<std::string>{"first", "second", "leaving", "second"}));
}

TEST(Button, TwoFingersOnTwoButtonsClickEach)
{
    ButtonScene scene;
    engine::GameObject* other = scene.Element("Other", {0, -400}, {200, 100});
    int otherClicks = 0;
    const engine::Subscription s = other->AddComponent<engine::Button>()->OnClick.Join([&] { ++otherClicks; });
    scene.input.Press(0, ButtonScene::Over);
    // The other button's centre is 400 below the first one's: 960 - 400 = 560.
    scene.input.Press(1, {540, 560});
    scene.world.Step();
    scene.input.Release(1);
    scene.world.Step();
    EXPECT_EQ(otherClicks, 1);
    EXPECT_TRUE(scene.calls.empty());
    scene.input.Release(0);
    scene.world.Step();
    EXPECT_EQ(scene.calls.size(), 2u);
}

TEST(Button, ClickThatDestroysTheButtonIsSafe)
{
    ButtonScene scene;
    // This listener joined last, so the other two have logged by the time it destroys the object.
    // From here on the test reads only the log, not the button pointer.
    const engine::Subscription s = scene.button->OnClick.Join([&] { engine::Destroy(scene.object); });
    scene.input.Tap(scene.world, ButtonScene::Over);
    scene.world.Step();
    EXPECT_EQ(scene.calls.size(), 2u);
    scene.input.Tap(scene.world, ButtonScene::Over);
    EXPECT_EQ(scene.calls.size(), 2u);
}
} // namespace
