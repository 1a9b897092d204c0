/*
 * Checks how an image's fill amount is stored and which part of its rectangle it leaves to draw.
 */
#include "engine/ui/Image.h"
#include "tests/engine/ui/UITestScene.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
using engine::Vector2;
using ui_tests::UITestScene;

TEST(Image, FillAmountIsClampedToTheUnitRange)
{
    // Each pair is the amount set and the amount read back; NaN has to become 0 instead of
    // slipping through the clamp.
    const float cases[][2] = {
        {0.25f, 0.25f}, {-1.0f, 0.0f}, {2.0f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    UITestScene scene;
    auto* image = scene.Element("Bar", {}, {400, 100})->GetComponent<engine::Image>();
    for (const auto& c : cases)
    {
        image->SetFillAmount(c[0]);
        EXPECT_EQ(image->FillAmount(), c[1]);
    }
}

TEST(Image, FilledShareIsDrawnFromTheLeftOrTheBottom)
{
    UITestScene scene;
    auto* image = scene.Element("Bar", {}, {400, 100})->GetComponent<engine::Image>();
    image->SetFillAmount(0.25f);
    scene.UI().RefreshLayout();
    using Corners = std::array<Vector2, 4>;
    // Corners run bottom left, top left, top right, bottom right. Until the type is Filled the
    // amount has no effect; then a quarter of 400 ends at x 440, and vertically a quarter of 100
    // ends at y 935.
    EXPECT_EQ(image->FilledScreenCorners(), (Corners{{{340, 910}, {340, 1010}, {740, 1010}, {740, 910}}}));
    image->type = engine::ImageType::Filled;
    EXPECT_EQ(image->FilledScreenCorners(), (Corners{{{340, 910}, {340, 1010}, {440, 1010}, {440, 910}}}));
    image->fillMethod = engine::FillMethod::Vertical;
    EXPECT_EQ(image->FilledScreenCorners(), (Corners{{{340, 910}, {340, 935}, {740, 935}, {740, 910}}}));
}
} // namespace
