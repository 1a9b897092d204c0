/*
 * Drives a progress bar through fills, resets and fades, and checks its values frame by frame.
 * BarScene wires the bar to an image and a canvas group, counts completions through a subscription
 * and steps one frame before a test begins. Both fills and fades take their first step inside the
 * starting call, so a run of 16 steps needs 15 more frames to reach its end value, and a fill
 * announces itself one frame later.
 */
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/world/World.h"
#include "game/interface/ProgressBar.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
using testing_support::TestWorld;
using Velmora::ProgressBar;

// Frames of 1/16 s add up exactly in float.
constexpr float Frame = 1.0f / 16.0f;

struct BarScene
{
    TestWorld world;
    ProgressBar* bar = nullptr;
    engine::Image* fill = nullptr;
    engine::CanvasGroup* group = nullptr;
    int completions = 0;
    // The callback captures this, so a BarScene must stay where it was built. Declared last, the
    // subscription is destroyed before the counter and the world.
    engine::Subscription completed;

    BarScene()
    {
        engine::GameObject* object = world->CreateGameObject("ProgressBar");
        group = object->AddComponent<engine::CanvasGroup>();
        fill = world->CreateGameObject("Fill")->AddComponent<engine::Image>();
        bar = object->AddComponent<ProgressBar>();
        bar->fillImage = fill;
        bar->_canvasGroup = group;
        completed = bar->OnProgressCompleted.Join([this] { ++completions; });
        // Lets the bar's first frame pass, after which the group is expected to be hidden.
        world.Step(1, Frame);
    }
    void Step(int frames) { world.Step(frames, Frame); }
};

TEST(ProgressBar, StartsHiddenAndFillsOverItsDurationThenAnnouncesTheFullBar)
{
    BarScene s;
    EXPECT_FLOAT_EQ(s.group->Alpha(), 0.0f);
    s.bar->StartProgress(1.0f);
    EXPECT_TRUE(s.bar->isProgressing());
    // The first step runs inside the call.
    EXPECT_FLOAT_EQ(s.bar->progress, 1.0f / 16.0f);
    s.Step(1);
    // The image shows the frame's value before the fill steps on.
    EXPECT_FLOAT_EQ(s.fill->FillAmount(), 1.0f / 16.0f);
    EXPECT_FLOAT_EQ(s.bar->progress, 2.0f / 16.0f);
    // A second start changes nothing, not even the duration.
    s.bar->StartProgress(10.0f);
    // One step in the call, one in the frame above and 14 here make 16, a full bar, but the
    // callback waits for the next frame.
    s.Step(14);
    EXPECT_FLOAT_EQ(s.bar->progress, 1.0f);
    EXPECT_EQ(s.completions, 0);
    s.Step(1);
    EXPECT_EQ(s.completions, 1);
    EXPECT_FALSE(s.bar->isProgressing());
    EXPECT_FLOAT_EQ(s.bar->progress, 1.0f);
    // Full: refused until reset.
    s.bar->StartProgress(1.0f);
    EXPECT_FALSE(s.bar->isProgressing());
    s.bar->ResetProgress();
    s.bar->StartProgress(1.0f);
    EXPECT_TRUE(s.bar->isProgressing());
}

TEST(ProgressBar, AResetDuringAFillCancelsItWithoutTheCallback)
{
    BarScene s;
    s.bar->StartProgress(1.0f);
    s.Step(8);
    s.bar->ResetProgress();
    EXPECT_FLOAT_EQ(s.bar->progress, 0.0f);
    EXPECT_FALSE(s.bar->isProgressing());
    // 20 frames outlast the 16-step fill, so a fill that survived the reset would have completed
    // by now.
    s.Step(20);
    EXPECT_EQ(s.completions, 0);
    EXPECT_FLOAT_EQ(s.fill->FillAmount(), 0.0f);
}

TEST(ProgressBar, AStartFromTheCompletionIsRefused)
{
    BarScene s;
    // Starts as true so that the final check also proves the callback got as far as setting it.
    bool started = true;
    const engine::Subscription restart = s.bar->OnProgressCompleted.Join([&] {
        EXPECT_FALSE(s.bar->isProgressing());
        EXPECT_FLOAT_EQ(s.bar->progress, 1.0f);
        s.bar->StartProgress(1.0f);
        started = s.bar->isProgressing();
    });
    s.bar->StartProgress(0.5f);
    // The 8 steps end on frame 7 and the completion comes on frame 8; the ninth frame would show a
    // restart that slipped through.
    s.Step(9);
    EXPECT_EQ(s.completions, 1);
    EXPECT_FALSE(started);
}

TEST(ProgressBar, FadesStartFromTheirFarEndUnlessAlreadyThere)
{
    BarScene s;
    s.bar->FadeIn(0.5f);
    s.Step(8);
    EXPECT_FLOAT_EQ(s.group->Alpha(), 1.0f);
    // Already visible: nothing happens.
    s.bar->FadeIn(0.5f);
    EXPECT_FLOAT_EQ(s.group->Alpha(), 1.0f);
    s.bar->FadeOut(0.5f);
    // Four of eight steps are done, counting the one in the call: 1 - 4/8.
    s.Step(3);
    EXPECT_FLOAT_EQ(s.group->Alpha(), 0.5f);
    // A fade-in that interrupts the fade-out jumps back to 0 first.
    s.bar->FadeIn(0.5f);
    // Going on from 0.5 would give more than 0.5 here; a start from 0 gives 1/8 after the first
    // step.
    EXPECT_FLOAT_EQ(s.group->Alpha(), 1.0f / 8.0f);
    s.Step(7);
    EXPECT_FLOAT_EQ(s.group->Alpha(), 1.0f);
}
} // namespace
