/*
 * Steps a loading overlay through exact 1/16 s frames and checks how its fill and its fade follow
 * each other, down to the frame on which it hides. A test builds a world, puts an Overlay in it
 * and then only steps that world; no call starts the bar. The outcome is read back from the fill
 * image, the canvas group's alpha and the object's active flag.
 */
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/World.h"
#include "game/interface/LoadingScreenBar.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using testing_support::TestWorld;
using Velmora::LoadingScreenBar;

// Frames of 1/16 s add up exactly in float.
constexpr float Frame = 1.0f / 16.0f;

// The pointers are borrowed from the world that created the objects, so an Overlay must not be
// used once that world is gone.
struct Overlay
{
    engine::GameObject* object = nullptr;
    LoadingScreenBar* bar = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::Image* fill = nullptr;

    Overlay(engine::World& world, float loadingDuration, float fadeDuration)
    {
        object = world.CreateGameObject("LoadingOverlay");
        object->AddComponent<engine::RectTransform>();
        object->AddComponent<engine::Canvas>();
        group = object->AddComponent<engine::CanvasGroup>();
        engine::GameObject* fillObject = world.CreateGameObject("Fill");
        fillObject->GetTransform().SetParent(&object->GetTransform(), false);
        fillObject->AddComponent<engine::RectTransform>();
        fill = fillObject->AddComponent<engine::Image>();
        fill->type = engine::ImageType::Filled;
        fill->SetFillAmount(0.0f);
        // The fields are filled in after AddComponent but before the first step, so frame 1
        // already runs with these durations.
        bar = object->AddComponent<LoadingScreenBar>();
        bar->_canvasGroup = group;
        bar->_fillImage = fill;
        bar->_loadingDuration = loadingDuration;
        bar->_fadeDuration = fadeDuration;
    }
};

TEST(LoadingScreenBar, FillsThenFadesFromTheSameFrameThenHidesItself)
{
    TestWorld world;
    Overlay overlay(world.World(), 1.0f, 0.5f);
    // Fill: 16 steps of 1/16 in frames 1-16.
    for (int frame = 1; frame <= 16; ++frame)
    {
        world.Step(1, Frame);
        EXPECT_FLOAT_EQ(overlay.fill->FillAmount(), static_cast<float>(frame) * Frame) << frame;
        EXPECT_EQ(overlay.group->Alpha(), 1.0f);
    }
    // Frame 17 ends the fill and takes the fade's first step: 8 steps of 1/8 in frames 17-24.
    for (int step = 1; step <= 8; ++step)
    {
        world.Step(1, Frame);
        EXPECT_FLOAT_EQ(overlay.group->Alpha(), 1.0f - static_cast<float>(step) / 8.0f) << step;
        EXPECT_TRUE(overlay.object->ActiveSelf());
    }
    // Alpha reached 0 on frame 24; frame 25 ends the fade and hides the object.
    world.Step(1, Frame);
    EXPECT_FALSE(overlay.object->ActiveSelf());
    EXPECT_EQ(overlay.fill->FillAmount(), 1.0f);
    EXPECT_EQ(world->ActiveSceneBuildIndex(), -1);
}

TEST(LoadingScreenBar, HidesOnTheFrameBothPhasesHaveRun)
{
    struct Case
    {
        float loadingDuration;
        float fadeDuration;
        int hiddenOnFrame;
    };
    // With 0.5 s and no fade, 8 fill steps take frames 1-8 and frame 9 ends the fill and hides.
    // With no fill and a 0.25 s fade, 4 fade steps take frames 1-4 and frame 5 hides.
    const Case cases[] = {
        {8.0f, 1.0f, 145}, // the defaults: 128 fill steps, one frame to end, 16 fade steps (the first shared)
        {0.5f, 0.0f, 9},
        {0.0f, 0.0f, 1},
        {0.0f, 0.25f, 5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.loadingDuration);
        SCOPED_TRACE(c.fadeDuration);
        TestWorld world;
        Overlay overlay(world.World(), c.loadingDuration, c.fadeDuration);
        // For the case hidden on frame 1 this steps no frames, so the check below sees the overlay
        // as it was built.
        world.Step(c.hiddenOnFrame - 1, Frame);
        EXPECT_TRUE(overlay.object->ActiveSelf());
        world.Step(1, Frame);
        EXPECT_FALSE(overlay.object->ActiveSelf());
        // A fade of no length leaves alpha at 1; the object is hidden without being faded.
        EXPECT_EQ(overlay.group->Alpha(), c.fadeDuration > 0.0f ? 0.0f : 1.0f);
    }
}
} // namespace
