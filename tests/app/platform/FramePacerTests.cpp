// The desktop loop's pacing: which rate and vsync each situation gets, and when the next frame may start.

#include "engine/platform/FramePacer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{
using engine::FramePacer;

struct ChoiceCase
{
    int targetFrameRate;
    int refreshRate;
    bool background;
    FramePacer::Plan expected;
};

TEST(FramePacer, ChoosesTheCapTheDisplayOrTheBackgroundRate)
{
    const std::vector<ChoiceCase> cases = {
        // A level's cap is kept with vsync off, above and below the display's own rate.
        {120, 60, false, {120, false, false}},
        {120, 144, false, {120, false, false}},
        // No cap (the launch scene): the display's rate with vsync, 60 when the display does not say.
        {-1, 75, false, {75, true, false}},
        {0, 0, false, {60, true, false}},
        {-1, -3, false, {60, true, false}},
        // In the background the cap no longer matters.
        {120, 60, true, {FramePacer::BackgroundFrameRate, false, true}},
        {-1, 0, true, {FramePacer::BackgroundFrameRate, false, true}},
    };
    for (const ChoiceCase& c : cases)
    {
        EXPECT_EQ(FramePacer::Choose(c.targetFrameRate, c.refreshRate, c.background), c.expected)
            << "cap " << c.targetFrameRate << ", refresh " << c.refreshRate << ", background " << c.background;
    }
}

TEST(FramePacer, ACapKeepsASteadyGridThroughShortAndLongFrames)
{
    FramePacer pacer;
    const FramePacer::Plan cap = FramePacer::Choose(100, 60, false);
    // Frames of 2 ms wait for the next 10 ms mark; a late wake-up does not shift the marks after it.
    EXPECT_EQ(pacer.NextFrameStartUs(cap, 0, 2'000), 10'000);
    EXPECT_EQ(pacer.NextFrameStartUs(cap, 10'600, 12'600), 20'000);
    EXPECT_EQ(pacer.NextFrameStartUs(cap, 20'000, 22'000), 30'000);
    // One 15 ms frame is made up by the next ones (no wait, then back on the grid).
    EXPECT_EQ(pacer.NextFrameStartUs(cap, 30'000, 45'000), 40'000);
    EXPECT_EQ(pacer.NextFrameStartUs(cap, 45'000, 47'000), 50'000);
    // A stall of many frames starts a new grid instead of rushing through the missed frames.
    EXPECT_EQ(pacer.NextFrameStartUs(cap, 50'000, 300'000), 300'000);
    EXPECT_EQ(pacer.NextFrameStartUs(cap, 300'000, 302'000), 310'000);
}

TEST(FramePacer, FollowingTheDisplayOrInTheBackgroundEachFrameWaitsOnePeriodFromItsStart)
{
    FramePacer pacer;
    const FramePacer::Plan display = FramePacer::Choose(-1, 50, false);
    // Without vsync taking effect the loop still keeps to the display's rate...
    EXPECT_EQ(pacer.NextFrameStartUs(display, 0, 1'000), 20'000);
    // ...and when the swap already waited for the display, there is nothing left to wait for.
    EXPECT_LE(pacer.NextFrameStartUs(display, 20'000, 40'000), 40'000);

    const FramePacer::Plan background = FramePacer::Choose(120, 50, true);
    EXPECT_EQ(pacer.NextFrameStartUs(background, 40'000, 41'000), 140'000);

    // Coming back to a cap starts its grid at the frame's own start.
    const FramePacer::Plan cap = FramePacer::Choose(100, 50, false);
    EXPECT_EQ(pacer.NextFrameStartUs(cap, 141'000, 142'000), 151'000);
}
} // namespace
