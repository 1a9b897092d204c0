/*
 * Checks that a RunLocal gives each run its own value, using static objects that outlive the
 * worlds. The tests write a value, then restart, end or nest a TestWorld and read it again.
 */
#include "engine/core/RunLocal.h"
#include "engine/world/World.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using testing_support::TestWorld;

// Class-wide members as the game declares them: a counter, a flag and a notification.
struct Counters
{
    static inline engine::RunLocal<int> created;
    static inline engine::RunLocal<bool> tutorialShown;
    static inline engine::RunLocal<engine::Notification<>> reset;
};

struct Tracked
{
    // A plain static, so the count outlives the run whose value is destroyed; the test compares it
    // with an earlier reading.
    static inline int destroyed = 0;
    int value = 0;
    ~Tracked() { ++destroyed; }
};
engine::RunLocal<Tracked> tracked;

TEST(RunLocal, EveryRunStartsFresh)
{
    TestWorld world;
    *Counters::created = 3;
    *Counters::tutorialShown = true;
    int calls = 0;
    // The subscription stays in scope past the restart, so the later listener count of zero comes
    // from the new run and not from unsubscribing.
    const engine::Subscription joined = Counters::reset->Join([&] { ++calls; });
    Counters::reset->Raise();
    EXPECT_EQ(calls, 1);

    world.Restart();
    EXPECT_EQ(*Counters::created, 0);
    EXPECT_FALSE(*Counters::tutorialShown);
    EXPECT_EQ(Counters::reset->ListenerCount(), 0u);
    Counters::reset->Raise();
    EXPECT_EQ(calls, 1);
}

TEST(RunLocal, TheValueEndsWithItsRun)
{
    const int before = Tracked::destroyed;
    {
        TestWorld world;
        tracked->value = 4;
        EXPECT_EQ(tracked->value, 4);
    }
    EXPECT_EQ(Tracked::destroyed, before + 1);
}

TEST(RunLocal, TheCurrentWorldsValueIsRead)
{
    TestWorld outer;
    *Counters::created = 1;
    {
        TestWorld inner;
        // The inner world is current now and has its own counter, so the outer world's 1 is hidden
        // until the inner one ends.
        EXPECT_EQ(*Counters::created, 0);
        *Counters::created = 2;
    }
    EXPECT_EQ(*Counters::created, 1);
}
} // namespace
