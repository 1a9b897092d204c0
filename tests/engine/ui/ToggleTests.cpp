/*
 * Checks that a toggle flips on a tap, reports real changes, and keeps its check mark in step with
 * its state.
 */
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UITestScene.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using ui_tests::UITestScene;

TEST(Toggle, ClickFlipsItAndReportsEveryChange)
{
    UITestScene scene;
    engine::GameObject* object = scene.Element("Music", {0, 0}, {100, 100});
    engine::GameObject* mark = scene.Element("Check", {0, 0}, {50, 50}, object);
    auto* toggle = object->AddComponent<engine::Toggle>();
    toggle->graphic = mark->GetComponent<engine::Image>();
    std::vector<bool> changes;
    const engine::Subscription s = toggle->OnValueChanged.Join([&](bool isOn) { changes.push_back(isOn); });

    // A new toggle is on. The mark covers the centre, so this tap lands on the mark, and the next
    // one, with the mark disabled, on the toggle's own image.
    scene.input.Tap(scene.world, {540, 960});
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(mark->GetComponent<engine::Image>()->Enabled());
    scene.input.Tap(scene.world, {540, 960});
    EXPECT_TRUE(toggle->IsOn());

    // Already on, so nothing is reported. The silent switch off that follows still has to hide the
    // mark.
    toggle->SetIsOn(true);
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(mark->GetComponent<engine::Image>()->Enabled());
    toggle->SetIsOn(true);
    EXPECT_EQ(changes, (std::vector<bool>{false, true, true}));
}
} // namespace
