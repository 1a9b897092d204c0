/*
 * Checks how a slider keeps its value inside its range, when it reports a change, and how a finger
 * position becomes a value. The value can come from code or from dragging, and both routes are
 * held to the range and to whole numbers when those are on. The fill rectangle follows the value
 * at the next layout.
 */
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UITestScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace
{
using ui_tests::UITestScene;

TEST(Slider, ValueIsClampedAndRoundedWithWholeNumbers)
{
    struct Case
    {
        float min, max;
        bool whole;
        float set, expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. NaN falls back to the
    // minimum, here 5.
    const Case cases[] = {
        {0, 1, false, 0.75f, 0.75f},    {0, 1, false, 1.5f, 1.0f},  {0, 1, false, -2.0f, 0.0f},
        {0, 300, true, 20.4f, 20.0f},   {0, 300, true, 2.5f, 2.0f}, {0, 300, true, 3.5f, 4.0f},
        {0, 300, true, 301.0f, 300.0f}, {5, 10, false, nan, 5.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.set));
        UITestScene scene;
        auto* slider = scene.Element("S", {}, {100, 10})->AddComponent<engine::Slider>();
        slider->SetMaxValue(c.max);
        slider->SetMinValue(c.min);
        slider->SetWholeNumbers(c.whole);
        // The value is set last so that the final range and rounding mode act on it directly.
        slider->SetValue(c.set);
        EXPECT_EQ(slider->Value(), c.expected);
    }
}

TEST(Slider, ReportsChangesOnlyAndMovesItsFill)
{
    UITestScene scene;
    engine::GameObject* object = scene.Element("Weight", {}, {400, 40});
    engine::GameObject* fill = scene.Element("Fill", {}, {0, 0}, object);
    // With a zero size delta the fill's height comes from these anchors alone, which stretch it
    // over the bar; its width is left to the slider.
    fill->GetComponent<engine::RectTransform>()->anchorMin.y = 0.0f;
    fill->GetComponent<engine::RectTransform>()->anchorMax.y = 1.0f;
    auto* slider = object->AddComponent<engine::Slider>();
    slider->fillRect = fill->GetComponent<engine::RectTransform>();
    std::vector<float> changes;
    const engine::Subscription s = slider->OnValueChanged.Join([&](float v) { changes.push_back(v); });

    slider->SetValue(0.75f);
    slider->SetValue(0.75f);
    slider->SetValueWithoutNotify(0.5f);
    // Lowering the maximum clamps 0.5 to 0.25, and that counts as a reported change. The repeated
    // 0.75 and the silent 0.5 add nothing to the list.
    slider->SetMaxValue(0.25f);
    EXPECT_EQ(changes, (std::vector<float>{0.75f, 0.25f}));
    EXPECT_EQ(slider->NormalizedValue(), 1.0f);

    slider->SetMaxValue(1.0f);
    slider->SetValueWithoutNotify(0.75f);
    scene.UI().RefreshLayout();
    // The fill covers the left three quarters of the bar.
    EXPECT_EQ(fill->GetComponent<engine::RectTransform>()->ScreenRect(), (engine::Rect{340, 940, 300, 40}));
}

TEST(Slider, DraggingSetsTheValueFromTheFingerAcrossTheBar)
{
    UITestScene scene;
    auto* slider = scene.Element("Damage", {}, {400, 40})->AddComponent<engine::Slider>();
    slider->SetMaxValue(300.0f);
    slider->SetWholeNumbers(true);
    // The bar spans x 340 to 740, so 440 is a quarter of the way along: 0.25 * 300 = 75.
    scene.input.Press(0, {440, 960});
    scene.world.Step();
    EXPECT_EQ(slider->Value(), 75.0f);
    // The finger is beyond the right end, so the value stops at the maximum.
    scene.input.Move(0, {1000, 960});
    scene.world.Step();
    EXPECT_EQ(slider->Value(), 300.0f);
    scene.input.Release(0);
    scene.world.Step();

    slider->SetInteractable(false);
    // The left end would mean 0 if the locked slider still took the press.
    scene.input.Press(0, {340, 960});
    scene.world.Step();
    EXPECT_EQ(slider->Value(), 300.0f);
}
} // namespace
