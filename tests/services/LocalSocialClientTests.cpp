/*
 * Drives a client's start-up against a test world and checks in which thread and frame its outcome
 * becomes visible. The completion handed to Init travels through the world's dispatcher, so the
 * tests see nothing until they step the world, through StepUntil or by hand. Each client is
 * declared after the world whose dispatcher it receives, so it is destroyed first.
 */
#include "engine/world/World.h"
#include "services/LocalSocialClient.h"
#include "tests/services/AsyncSteps.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace
{
using services::LocalSocialClient;
using services::LocalSocialOptions;
using testing_support::StepUntil;
using testing_support::TestWorld;

TEST(LocalSocialClient, InitialisationCompletesOnTheMainThreadWhetherOrNotItSucceeded)
{
    // The completion runs on failure too, so IsInitialized is what tells the two outcomes apart.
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
        // Holds however quick the worker is, because the completion needs a step of the world and
        // none has been made.
        EXPECT_FALSE(completed);
        ASSERT_TRUE(StepUntil(world, [&] { return completed; })) << succeeds;
        EXPECT_EQ(ranOn, std::this_thread::get_id());
        EXPECT_EQ(client.IsInitialized(), succeeds);
    }
}

// An app resume that lands after the worker finished but before the completion ran must find the client not yet
// initialised, or the game reports that activation and then the completion's own one as well.
TEST(LocalSocialClient, ReadsAsInitialisedOnlyOnceItsCompletionRunsOnTheMainThread)
{
    TestWorld world;
    LocalSocialOptions options;
    options.initLatency = std::chrono::milliseconds(0);
    LocalSocialClient client(world->Dispatcher(), options);
    bool completed = false;
    bool initialisedInCompletion = false;
    client.Init(
        [&] {
            completed = true;
            initialisedInCompletion = client.IsInitialized();
        },
        nullptr, {});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Waits without stepping, so the completion gets queued but cannot run. The deadline turns a
    // completion that never arrives into a failed assertion instead of a hang.
    while (world->Dispatcher().PendingCount() == 0 && std::chrono::steady_clock::now() < deadline)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(world->Dispatcher().PendingCount(), 1u);
    EXPECT_FALSE(client.IsInitialized());
    client.ActivateApp();
    EXPECT_EQ(client.ActivationCount(), 0);

    world.Step();
    EXPECT_TRUE(completed);
    EXPECT_TRUE(initialisedInCompletion);
    EXPECT_TRUE(client.IsInitialized());
}

TEST(LocalSocialClient, ActivationsAreRecordedOnlyOnceInitialised)
{
    TestWorld world;
    LocalSocialOptions options;
    options.initLatency = std::chrono::milliseconds(1);
    LocalSocialClient client(world->Dispatcher(), options);
    client.ActivateApp();
    EXPECT_EQ(client.ActivationCount(), 0);
    // The early call leaves a warning and is not replayed later, which is why the count below ends
    // at 1 and not 2.
    EXPECT_EQ(world.Log().CountAt(engine::LogLevel::Warning), 1);

    bool completed = false;
    client.Init([&completed] { completed = true; }, nullptr, {});
    ASSERT_TRUE(StepUntil(world, [&] { return completed; }));
    client.ActivateApp();
    EXPECT_EQ(client.ActivationCount(), 1);
    EXPECT_EQ(world.Log().Count("[LocalSocial] app activated"), 1);
}
} // namespace
