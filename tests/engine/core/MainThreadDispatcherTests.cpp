/*
 * Posts work to the world's dispatcher, from other threads and from within posted work, and checks
 * on which thread, in which order and in which frame it runs.
 */
#include "engine/core/MainThreadDispatcher.h"
#include "engine/world/World.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace
{
using testing_support::TestWorld;

TEST(MainThreadDispatcher, WorkPostedFromOtherThreadsRunsOnTheMainThreadInPostingOrder)
{
    TestWorld world;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> order;
    bool allOnMain = true;
    std::vector<std::thread> posters;
    for (int t = 0; t < 4; ++t)
    {
        // The posting threads only capture order and allOnMain; both are touched inside the posted
        // work, which runs in Step on the main thread, so they need no lock.
        posters.emplace_back([&world, &order, &allOnMain, mainThread, t] {
            for (int i = 0; i < 250; ++i)
            {
                world->Dispatcher().Post([&order, &allOnMain, mainThread, t, i] {
                    allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
                    // Packs thread and post number into one value: post 16 of thread 3 is 3016,
                    // and / 1000 and % 1000 take it apart again.
                    order.push_back(t * 1000 + i);
                });
            }
        });
    }
    // Joined before the step, so all 4 × 250 posts are queued when the frame drains them.
    for (std::thread& poster : posters)
    {
        poster.join();
    }
    EXPECT_TRUE(order.empty()) << "nothing runs before the frame";
    world.Step();
    ASSERT_EQ(order.size(), 1000u);
    EXPECT_TRUE(allOnMain);
    // Each thread's own posts keep their order.
    std::vector<int> last(4, -1);
    for (const int entry : order)
    {
        EXPECT_GT(entry % 1000, last[static_cast<std::size_t>(entry / 1000)]);
        last[static_cast<std::size_t>(entry / 1000)] = entry % 1000;
    }
    EXPECT_EQ(world->Dispatcher().PendingCount(), 0u);
}

TEST(MainThreadDispatcher, WorkPostedWhileDrainingWaitsForTheNextFrame)
{
    TestWorld world;
    std::vector<std::uint64_t> frames;
    world->Dispatcher().Post([&] {
        frames.push_back(world->FrameCount());
        world->Dispatcher().Post([&] { frames.push_back(world->FrameCount()); });
    });
    world.Step(2);
    // The outer work runs in frame 1 and the work it posts in frame 2, so a drain cannot go on
    // forever by feeding itself.
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{1, 2}));
}
} // namespace
