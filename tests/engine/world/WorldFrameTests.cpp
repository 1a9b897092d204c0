// Time and the frame: fixed steps, deltas and scale, posted work, the order in which worlds end.
#include "engine/world/World.h"
#include "tests/engine/world/CallbackProbe.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using core_tests::AddProbe;
using core_tests::Journal;
using testing_support::TestWorld;
using Lines = std::vector<std::string>;

// Under the 0.02 s fixed step, so a single frame of this length runs no FixedUpdate.
constexpr float NoFixedStep = 0.01f;

// Counts fixed steps and keeps the delta that Time reports inside the callback, which must be the
// fixed step and not the frame's own delta.
class StepCounter final : public engine::Component
{
  public:
    void FixedUpdate() override
    {
        ++steps;
        fixedDelta = engine::Time::DeltaTime();
    }
    int steps = 0;
    float fixedDelta = 0.0f;
};

struct FixedStepCase
{
    float delta;
    int frames;
    float timeScale;
    int expectedSteps;
};

class WorldFixedSteps : public ::testing::TestWithParam<FixedStepCase>
{
};

TEST_P(WorldFixedSteps, RunAsManyAsGameTimeAllowsCapped)
{
    const FixedStepCase& c = GetParam();
    TestWorld world;
    auto* counter = world->CreateGameObject("Counter")->AddComponent<StepCounter>();
    world.SetTimeScale(c.timeScale);
    world.Step(c.frames, c.delta);
    EXPECT_EQ(counter->steps, c.expectedSteps);
    // With no step run, fixedDelta still holds its initial 0.
    if (counter->steps > 0)
    {
        EXPECT_FLOAT_EQ(counter->fixedDelta, 0.02f);
    }
}

// Time left over carries to the next frame: three frames of 0.05 s run 7 steps, where 2 a frame
// would give 6. The 1 s frame is cut to 1/3 s, which holds 16 whole steps. At scale 3 that third
// grows back to 1 s, enough for 50 steps, of which 17 run.
INSTANTIATE_TEST_SUITE_P(Deltas, WorldFixedSteps,
                         ::testing::Values(FixedStepCase{0.01f, 1, 1.0f, 0}, FixedStepCase{0.01f, 2, 1.0f, 1},
                                           FixedStepCase{0.02f, 1, 1.0f, 1}, FixedStepCase{0.05f, 1, 1.0f, 2},
                                           FixedStepCase{0.05f, 3, 1.0f, 7}, FixedStepCase{0.1f, 3, 1.0f, 15},
                                           // a long frame is cut to the maximum delta (1/3 s)
                                           FixedStepCase{1.0f, 1, 1.0f, 16}, FixedStepCase{0.1f, 4, 0.0f, 0},
                                           FixedStepCase{0.1f, 1, 2.0f, 10},
                                           // more steps than a maximum frame holds are dropped
                                           FixedStepCase{1.0f, 1, 3.0f, 17}));

struct TimeCase
{
    float realDelta;
    float timeScale;
    // 0 leaves the world's default limit in place.
    float maximumDelta;
    float expectedDelta;
};

class WorldTime : public ::testing::TestWithParam<TimeCase>
{
};

TEST_P(WorldTime, DeltaIsTheCappedRealDeltaTimesTheScale)
{
    const TimeCase& c = GetParam();
    TestWorld world;
    world.SetTimeScale(c.timeScale);
    if (c.maximumDelta > 0.0f)
    {
        world->SetMaximumDeltaTime(c.maximumDelta);
    }
    world.Step(3, c.realDelta);
    EXPECT_NEAR(world->DeltaTime(), c.expectedDelta, 1e-6f);
    // The limit and the scale act on DeltaTime and GameTime, not on the real-time pair. With 1 s
    // frames at scale 1, three frames bring GameTime to 1 s and real time to 3 s.
    EXPECT_NEAR(world->UnscaledDeltaTime(), c.realDelta, 1e-6f);
    EXPECT_NEAR(world->GameTime(), 3.0 * c.expectedDelta, 1e-5);
    EXPECT_NEAR(world->RealtimeSinceStartup(), 3.0 * c.realDelta, 1e-5);
    EXPECT_EQ(world->FrameCount(), 3u);
}

// A negative scale counts as 0. The last case shows the order: 4.5 s is cut to 1 s first and then
// doubled to 2 s; scaling before the cut would give 1 s.
INSTANTIATE_TEST_SUITE_P(Cases, WorldTime,
                         ::testing::Values(TimeCase{0.1f, 1.0f, 0.0f, 0.1f}, TimeCase{0.1f, 0.5f, 0.0f, 0.05f},
                                           TimeCase{0.1f, 0.0f, 0.0f, 0.0f}, TimeCase{0.1f, -2.0f, 0.0f, 0.0f},
                                           TimeCase{1.0f, 1.0f, 0.0f, 1.0f / 3.0f}, TimeCase{4.5f, 1.0f, 5.0f, 4.5f},
                                           TimeCase{4.5f, 2.0f, 1.0f, 2.0f}));

TEST(World, TimeDefaultsAndFrameRateCap)
{
    TestWorld world;
    EXPECT_NEAR(world->MaximumDeltaTime(), 1.0f / 3.0f, 1e-6f);
    EXPECT_EQ(world->TimeScale(), 1.0f);
    EXPECT_EQ(world->TargetFrameRate(), -1);
    EXPECT_EQ(world->TargetFrameIntervalUs(), 0);
    world->SetTargetFrameRate(120);
    // 1,000,000 / 120 is 8333.3 and 1,000,000 / 60 is 16666.7, so the interval is rounded to the
    // nearest microsecond, not cut down.
    EXPECT_EQ(world->TargetFrameIntervalUs(), 8333);
    world->SetTargetFrameRate(60);
    EXPECT_EQ(world->TargetFrameIntervalUs(), 16667);
}

TEST(World, PostedWorkRunsFirstInTheFrame)
{
    Journal journal;
    TestWorld world;
    world->RegisterScene(1, "One", [&](engine::World& w) { AddProbe(w, journal, "P"); });
    world->LoadScene(1);
    // Posted after the load was asked for, yet it runs before the scene's objects wake.
    world->Dispatcher().Post([&] { journal.Note("posted"); });
    world.Step(1, NoFixedStep);
    const Lines expected = {"posted", "P.Awake", "P.OnEnable", "P.Start", "P.Update", "P.LateUpdate"};
    EXPECT_EQ(journal.Take(), expected);
}

// A new world becomes the current one. Ending a world that isn't current changes nothing, and
// ending the current one falls back to a world still alive. When second ends, first is already
// gone, so Current() must be null and not point back to it.
TEST(World, WorldsMayEndInAnyOrder)
{
    auto first = std::make_unique<engine::World>();
    auto second = std::make_unique<engine::World>();
    EXPECT_EQ(engine::World::Current(), second.get());
    first.reset();
    EXPECT_EQ(engine::World::Current(), second.get());
    auto third = std::make_unique<engine::World>();
    third.reset();
    EXPECT_EQ(engine::World::Current(), second.get());
    second.reset();
    EXPECT_EQ(engine::World::Current(), nullptr);
}
} // namespace
