// Links engine/core alone: runs, handles and run-local state work without the object model or a world.
#include "engine/core/Object.h"
#include "engine/core/RunContext.h"
#include "engine/core/RunLocal.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

namespace
{
// Smallest concrete Object. The using-declaration makes Unregister callable from a test, so
// registration can end while the object itself still exists.
class Thing final : public engine::Object
{
  public:
    using Object::Unregister;
};

TEST(RunContext, AHandleResolvesOnlyInItsRunAndWhileRegistered)
{
    engine::RunContext first;
    Thing thing;
    const engine::Ref<Thing> ref = &thing;
    EXPECT_EQ(ref.Get(), &thing);
    {
        const engine::RunContext second;
        // The second run became current when it was constructed, and handles are looked up in the
        // current run, so the first run's handle finds nothing although its object still exists.
        EXPECT_FALSE(ref.IsAlive()) << "another run's registry never knows it";
        Thing newer;
        // Ids must differ across runs as well. With a repeated id, the old handle would resolve to
        // an unrelated object here.
        EXPECT_NE(engine::Ref<Thing>(&newer).Id(), ref.Id());
    }
    // The inner run ended at the brace, which makes the first run current again.
    EXPECT_TRUE(ref.IsAlive());
    thing.Unregister();
    EXPECT_FALSE(ref.IsAlive());
    // Dead and unset are different states: a handle that once pointed at something stays set after
    // its object is gone.
    EXPECT_FALSE(ref.IsUnset());
}

#ifndef NDEBUG
// The expected deaths come from assertions, so the test is built only where NDEBUG is not defined.
TEST(RunContextDeathTest, ReachingThroughADeadHandleAsserts)
{
    const engine::RunContext run;
    engine::Ref<Thing> ref;
    {
        Thing thing;
        ref = &thing;
        EXPECT_EQ(ref->Id(), thing.Id());
    }
    // EXPECT_DEATH runs its statement in a child process, so this process survives to make the
    // second check.
    EXPECT_DEATH((void)ref->Id(), "dead or unset handle");
    EXPECT_DEATH((void)*engine::Ref<Thing>(), "dead or unset handle");
}
#endif

TEST(RunContext, RunLocalValuesBelongToTheCurrentRun)
{
    // One static object serves both runs; what changes between them is the value it leads to.
    static engine::RunLocal<std::string> name;
    engine::RunContext outer;
    *name = "outer";
    {
        const engine::RunContext inner;
        EXPECT_EQ(*name, "");
        *name = "inner";
    }
    EXPECT_EQ(*name, "outer");
}

struct EndOrderCase
{
    const char* name;
    // Which of three runs ends at each step, and which run is current after it (-1: none).
    std::array<int, 3> ends;
    std::array<int, 3> currentAfter;
};

class RunContextEndOrder : public ::testing::TestWithParam<EndOrderCase>
{
};

// Creates three runs, so index 2 is the newest, then ends them in the order of the case. For
// MiddleFirst, ending 1 leaves 2 current, ending 2 hands over to 0, and ending 0 leaves none.
TEST_P(RunContextEndOrder, TheLatestLiveRunIsCurrent)
{
    const EndOrderCase& c = GetParam();
    std::array<std::unique_ptr<engine::RunContext>, 3> runs;
    for (auto& run : runs)
    {
        run = std::make_unique<engine::RunContext>();
    }
    EXPECT_EQ(engine::RunContext::Current(), runs[2].get());
    for (std::size_t step = 0; step < c.ends.size(); ++step)
    {
        const engine::RunContext* expected = nullptr;
        runs[static_cast<std::size_t>(c.ends[step])].reset();
        if (c.currentAfter[step] >= 0)
        {
            expected = runs[static_cast<std::size_t>(c.currentAfter[step])].get();
        }
        EXPECT_EQ(engine::RunContext::Current(), expected) << "after step " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, RunContextEndOrder,
                         ::testing::Values(EndOrderCase{"NewestFirst", {2, 1, 0}, {1, 0, -1}},
                                           EndOrderCase{"OldestFirst", {0, 1, 2}, {2, 2, -1}},
                                           EndOrderCase{"MiddleFirst", {1, 2, 0}, {2, 0, -1}}),
                         [](const ::testing::TestParamInfo<EndOrderCase>& testCase) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name, so the case names are written without spaces.
                             return std::string(testCase.param.name);
                         });
} // namespace
