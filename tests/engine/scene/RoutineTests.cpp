/*
 * Pins down when coroutines started on a component run, wait and stop, counted in exact frames. A
 * test builds a TestWorld, puts a Host on an object, starts routines and steps frames; the
 * routines record their progress in the Host, and the assertions read that record, the handles and
 * the world's running count. A fresh world stands at frame 0 and each stepped frame adds one, so a
 * tag such as s1@3 depends on how many frames ran before the start. Calling a routine does not run
 * its body; starting or awaiting it does.
 */
#include "engine/scene/Routine.h"
#include "engine/world/World.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace
{
using testing_support::TestWorld;
using Lines = std::vector<std::string>;

// Owns the routines under test; every routine notes what it did, tagged with the frame, into `notes`.
class Host final : public engine::Component
{
  public:
    void Note(const std::string& what) { notes.push_back(what + "@" + std::to_string(engine::Time::FrameCount())); }

    // The name is taken by value because the coroutine keeps its parameters across waits; a
    // reference to the caller's temporary would dangle after the first NextFrame.
    engine::Routine Steps(std::string name)
    {
        Note(name + "0");
        co_await engine::NextFrame{};
        Note(name + "1");
        co_await engine::NextFrame{};
        Note(name + "2");
    }

    engine::Routine WaitGame(float seconds)
    {
        co_await engine::WaitForSeconds{seconds};
        Note("game");
    }

    engine::Routine WaitReal(float seconds)
    {
        co_await engine::WaitForSecondsRealtime{seconds};
        Note("real");
    }

    // Has no end of its own, so it runs until something stops it. It counts once when started and
    // once per later frame: a start and two steps add 3.
    engine::Routine Ticker()
    {
        for (;;)
        {
            ++ticks;
            co_await engine::NextFrame{};
        }
    }

    engine::Routine Parent()
    {
        Note("p0");
        auto child = Steps("c");
        co_await std::move(child);
        Note("p1");
        co_await engine::NextFrame{};
        Note("p2");
    }

    // Waits on a child that does not end, so a test can see that stopping the owner takes down a
    // waiting parent and its child together.
    engine::Routine WaitForTicker()
    {
        auto child = Ticker();
        co_await std::move(child);
        Note("never");
    }

    engine::Routine Immediate()
    {
        ++ticks;
        co_return;
    }

    engine::Routine ManyImmediateChildren(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            auto child = Immediate();
            co_await std::move(child);
        }
        Note("chain done");
    }

    engine::Routine DeactivateSelf()
    {
        Note("before");
        // Deactivation happens while the body is running: the code up to the next wait still
        // executes, and that wait is not resumed.
        GetGameObject().SetActive(false);
        Note("after");
        co_await engine::NextFrame{};
        Note("never");
    }

    engine::Routine StopSelf()
    {
        Note("before");
        // This wait lets the test store the handle: self is assigned from StartCoroutine's return
        // value, which arrives only after the first part of the body has run.
        co_await engine::NextFrame{};
        StopCoroutine(self);
        Note("after");
        co_await engine::NextFrame{};
        Note("never");
    }

    // Reads the flag through the pointer at each check, so the flag must live as long as the wait.
    engine::Routine Until(const bool* flag)
    {
        engine::WaitUntil condition{[flag] { return *flag; }};
        co_await std::move(condition);
        Note("until");
    }

    void Update() override
    {
        if (startInUpdate)
        {
            // Cleared first so later updates do not start it again. The note after StartCoroutine
            // shows that the routine's first part ran before the call returned.
            startInUpdate = false;
            StartCoroutine(Steps("s"));
            Note("returned");
        }
    }

    Lines notes;
    int ticks = 0;
    bool startInUpdate = false;
    engine::CoroutineHandle self;
};

Host* MakeHost(TestWorld& world, engine::Transform* parent = nullptr)
{
    engine::GameObject* object = world->CreateGameObject("Host");
    if (parent != nullptr)
    {
        object->GetTransform().SetParent(parent, false);
    }
    return object->AddComponent<Host>();
}

TEST(Routine, RunsAtOnceToItsFirstWaitThenOneStepPerFrame)
{
    TestWorld world;
    Host* host = MakeHost(world);
    world.Step(1);
    host->startInUpdate = true;
    world.Step(3);
    EXPECT_EQ(host->notes, (Lines{"s0@2", "returned@2", "s1@3", "s2@4"}));
}

TEST(Routine, RoutinesResumeInTheOrderTheyStarted)
{
    TestWorld world;
    Host* host = MakeHost(world);
    host->StartCoroutine(host->Steps("a"));
    host->StartCoroutine(host->Steps("b"));
    world.Step(2);
    EXPECT_EQ(host->notes, (Lines{"a0@0", "b0@0", "a1@1", "b1@1", "a2@2", "b2@2"}));
}

constexpr float Forever = std::numeric_limits<float>::infinity();

// One wait and the number of frames it should take. Game time advances by frameDelta times
// timeScale: 0.5 s with 0.1 s frames at scale 0.5 gains 0.05 s a frame and takes 10 frames. Real
// time ignores the scale.
struct WaitCase
{
    float seconds;
    float frameDelta;
    float timeScale;
    bool realTime;
    int framesUntilResume; // -1: never within 50 frames
};

class RoutineWait : public ::testing::TestWithParam<WaitCase>
{
};

TEST_P(RoutineWait, ResumesOnTheFirstFrameThatReachesTheDeadline)
{
    const WaitCase& c = GetParam();
    TestWorld world;
    Host* host = MakeHost(world);
    world.SetTimeScale(c.timeScale);
    world.Step(1, c.frameDelta);
    host->StartCoroutine(c.realTime ? host->WaitReal(c.seconds) : host->WaitGame(c.seconds));
    const auto started = static_cast<int>(world->FrameCount());
    for (int frame = 1; frame <= 50 && host->notes.empty(); ++frame)
    {
        world.Step(1, c.frameDelta);
    }
    if (c.framesUntilResume < 0)
    {
        EXPECT_TRUE(host->notes.empty());
        return;
    }
    ASSERT_EQ(host->notes.size(), 1u);
    // One frame ran before the start, so started is 1; a 0.5 s wait with 0.1 s frames is then
    // expected as game@6.
    const std::string expected =
        std::string(c.realTime ? "real@" : "game@") + std::to_string(started + c.framesUntilResume);
    EXPECT_EQ(host->notes.front(), expected);
}

INSTANTIATE_TEST_SUITE_P(Waits, RoutineWait,
                         ::testing::Values(
                             // 0.1 s frames hit a 0.5 s deadline exactly: five frames, not six
                             WaitCase{0.5f, 0.1f, 1.0f, false, 5}, WaitCase{0.3f, 0.1f, 1.0f, false, 3},
                             WaitCase{0.5f, 0.25f, 1.0f, false, 2}, WaitCase{0.05f, 0.1f, 1.0f, false, 1},
                             WaitCase{0.0f, 0.1f, 1.0f, false, 1}, WaitCase{0.5f, 0.1f, 0.5f, false, 10},
                             WaitCase{0.5f, 0.1f, 0.0f, false, -1},
                             // real time runs on while the game is paused
                             WaitCase{0.5f, 0.1f, 0.0f, true, 5}, WaitCase{0.5f, 0.1f, 2.0f, true, 5},
                             // waits too long for the microsecond clock, or infinite, last for ever
                             WaitCase{Forever, 0.1f, 1.0f, false, -1}, WaitCase{Forever, 0.1f, 1.0f, true, -1},
                             WaitCase{1e30f, 0.1f, 1.0f, false, -1}, WaitCase{1e13f, 0.1f, 1.0f, true, -1}));

TEST(Routine, WaitUntilIsCheckedOncePerFrame)
{
    TestWorld world;
    Host* host = MakeHost(world);
    bool ready = false;
    host->StartCoroutine(host->Until(&ready));
    world.Step(3);
    EXPECT_TRUE(host->notes.empty());
    ready = true;
    world.Step(1);
    EXPECT_EQ(host->notes, (Lines{"until@4"}));
}

// Steps waits twice, so when started in frame 1 it ends in frame 3; the parent goes on right after
// it without losing a frame.
TEST(Routine, AChildRunsToItsEndAndTheParentGoesOnInThatFrame)
{
    TestWorld world;
    Host* host = MakeHost(world);
    world.Step(1);
    host->StartCoroutine(host->Parent());
    world.Step(3);
    EXPECT_EQ(host->notes, (Lines{"p0@1", "c0@1", "c1@2", "c2@3", "p1@3", "p2@4"}));
}

TEST(Routine, LongChainsOfImmediateChildrenRunWithoutRecursion)
{
    TestWorld world;
    Host* host = MakeHost(world);
    // All 200000 children finish inside this call, before a frame is stepped. If each child
    // resumed its parent by a nested call, the stack would grow with the count.
    const engine::CoroutineHandle handle = host->StartCoroutine(host->ManyImmediateChildren(200000));
    EXPECT_EQ(host->ticks, 200000);
    EXPECT_EQ(host->notes, (Lines{"chain done@0"}));
    EXPECT_FALSE(handle.IsRunning());
    world.Step(1);
    EXPECT_EQ(world->Routines().RunningCount(), 0u);
}

TEST(Routine, StopByHandleEndsItAndStoppingAgainIsHarmless)
{
    TestWorld world;
    Host* host = MakeHost(world);
    const engine::CoroutineHandle ticker = host->StartCoroutine(host->Ticker());
    world.Step(2);
    EXPECT_TRUE(ticker.IsRunning());
    host->StopCoroutine(ticker);
    EXPECT_FALSE(ticker.IsRunning());
    const int ticks = host->ticks;
    world.Step(3);
    EXPECT_EQ(host->ticks, ticks);
    host->StopCoroutine(ticker);
    host->StopCoroutine(engine::CoroutineHandle{});
}

TEST(Routine, AHandleOfARoutineThatEndedStaysSetAndStopsHarmlessly)
{
    TestWorld world;
    Host* host = MakeHost(world);
    const engine::CoroutineHandle steps = host->StartCoroutine(host->Steps("s"));
    world.Step(3);
    // A set handle only says that a routine was started; IsRunning tells whether it is still
    // alive.
    EXPECT_TRUE(static_cast<bool>(steps)) << "left in place until its owner clears it";
    EXPECT_FALSE(steps.IsRunning());
    host->StopCoroutine(steps);
    host->StartCoroutine(host->Ticker());
    world.Step(1);
    EXPECT_EQ(world->Routines().RunningCount(), 1u);
}

TEST(Routine, StoppingFromInsideEndsItAtItsNextWait)
{
    TestWorld world;
    Host* host = MakeHost(world);
    world.Step(1);
    host->self = host->StartCoroutine(host->StopSelf());
    world.Step(1);
    // The stop in frame 2 does not cut the body short: "after" is noted in the same frame, and the
    // wait that follows is where it ends.
    EXPECT_EQ(host->notes, (Lines{"before@1", "after@2"}));
    EXPECT_FALSE(host->self.IsRunning());
    world.Step(2);
    EXPECT_EQ(host->notes.size(), 2u);
}

enum class OwnerChange
{
    DisableComponent,
    DeactivateObject,
    DeactivateParent,
    DestroyObject,
};

struct OwnerCase
{
    // Also used as the test name suffix, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    OwnerChange change;
    bool keepsRunning;
};

class RoutineOwner : public ::testing::TestWithParam<OwnerCase>
{
};

TEST_P(RoutineOwner, StopsForGoodOnDeactivationOrDestroyNotOnDisable)
{
    const OwnerCase& c = GetParam();
    TestWorld world;
    engine::GameObject* parent = world->CreateGameObject("Parent");
    Host* host = MakeHost(world, &parent->GetTransform());
    const engine::CoroutineHandle ticker = host->StartCoroutine(host->Ticker());
    host->StartCoroutine(host->WaitForTicker());
    world.Step(2);
    // The Ref reads as null once the object is destroyed, where the raw pointer would dangle.
    const engine::Ref<Host> ref = host;
    // Two tickers (one of them the child of a waiting parent) count each frame.
    const int before = host->ticks;

    switch (c.change)
    {
    case OwnerChange::DisableComponent:
        host->SetEnabled(false);
        break;
    case OwnerChange::DeactivateObject:
        host->GetGameObject().SetActive(false);
        break;
    case OwnerChange::DeactivateParent:
        parent->SetActive(false);
        break;
    case OwnerChange::DestroyObject:
        engine::Destroy(&host->GetGameObject());
        break;
    }
    world.Step(2);
    // Undo the change: a stopped routine stays stopped.
    host = ref.Get();
    if (host != nullptr)
    {
        host->SetEnabled(true);
        host->GetGameObject().SetActive(true);
        parent->SetActive(true);
        world.Step(2);
    }
    EXPECT_EQ(ticker.IsRunning(), c.keepsRunning);
    if (host != nullptr)
    {
        // Each ticker counts 1 at its start and 1 per frame, so before is 6. If kept running, the
        // two add 2 in each of the 4 frames since, two changed and two restored, giving 14.
        EXPECT_EQ(host->ticks, c.keepsRunning ? before + 2 * 4 : before);
        EXPECT_TRUE(host->notes.empty());
    }
    // The three are the plain ticker, WaitForTicker and the child it awaits; a child counts as a
    // routine of its own.
    EXPECT_EQ(world->Routines().RunningCount(), c.keepsRunning ? 3u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Changes, RoutineOwner,
                         ::testing::Values(OwnerCase{"DisableComponent", OwnerChange::DisableComponent, true},
                                           OwnerCase{"DeactivateObject", OwnerChange::DeactivateObject, false},
                                           OwnerCase{"DeactivateParent", OwnerChange::DeactivateParent, false},
                                           OwnerCase{"DestroyObject", OwnerChange::DestroyObject, false}),
                         [](const ::testing::TestParamInfo<OwnerCase>& testCase) {
                             return std::string(testCase.param.name);
                         });

TEST(Routine, ARoutineThatDeactivatesItsOwnObjectEndsThere)
{
    TestWorld world;
    Host* host = MakeHost(world);
    world.Step(1);
    const engine::CoroutineHandle handle = host->StartCoroutine(host->DeactivateSelf());
    // The object was deactivated during the routine's first part, so it has already ended when
    // StartCoroutine returns.
    EXPECT_FALSE(handle.IsRunning());
    world.Step(1);
    host->GetGameObject().SetActive(true);
    world.Step(2);
    EXPECT_EQ(host->notes, (Lines{"before@1", "after@1"}));
}

TEST(Routine, StartingOnAnInactiveObjectIsRefusedWithAWarning)
{
    TestWorld world;
    Host* host = MakeHost(world);
    host->GetGameObject().SetActive(false);
    const engine::CoroutineHandle handle = host->StartCoroutine(host->Ticker());
    EXPECT_FALSE(static_cast<bool>(handle));
    // Zero ticks show that the refused routine's body was not entered. The warning checked next
    // contains the object name given in MakeHost.
    EXPECT_EQ(host->ticks, 0);
    EXPECT_EQ(world.Log().Count("Coroutine couldn't be started because the game object 'Host' is inactive!"), 1);
}
} // namespace
