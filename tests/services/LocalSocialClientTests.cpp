#include "engine/world/World.h"
#include "services/LocalSocialClient.h"
#include "tests/services/AsyncSteps.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
using services::LocalSocialClient;
using services::LocalSocialOptions;
using testing_support::StepUntil;
using testing_support::TestWorld;

TEST(LocalSocialClient, InitialisationCompletesOnTheMainThreadWhetherOrNotItSucceeded)
{
    for (const bool succeeds : {true, false})
    {
        TestWorld world;
        LocalSocialOptions options;
        options.initLatency = std::chrono::milliseconds(2);
        options.initSucceeds = succeeds;
        LocalSocialClient client(world->Dispatcher(), options);
        bool completed = false;
        std::thread::id ranOn;
        client.Init(
            [&] {
                completed = true;
                ranOn = std::this_thread::get_id();
            },
            nullptr, {});
        EXPECT_FALSE(completed);
        ASSERT_TRUE(StepUntil(world, [&] { return completed; })) << succeeds;
        EXPECT_EQ(ranOn, std::this_thread::get_id());
        EXPECT_EQ(client.IsInitialized(), succeeds);
    }
}

TEST(LocalSocialClient, ActivationsAreRecordedOnlyOnceInitialised)
{
    TestWorld world;
    LocalSocialOptions options;
    options.initLatency = std::chrono::milliseconds(1);
    LocalSocialClient client(world->Dispatcher(), options);
    client.ActivateApp();
    EXPECT_EQ(client.ActivationCount(), 0);
    EXPECT_EQ(world.Log().CountAt(engine::LogLevel::Warning), 1);

    bool completed = false;
    client.Init([&completed] { completed = true; }, nullptr, {});
    ASSERT_TRUE(StepUntil(world, [&] { return completed; }));
    client.ActivateApp();
    EXPECT_EQ(client.ActivationCount(), 1);
    EXPECT_EQ(world.Log().Count("[LocalSocial] app activated"), 1);
}
} // namespace
