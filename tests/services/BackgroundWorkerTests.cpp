#include "services/BackgroundWorker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace
{
using services::BackgroundWorker;
using namespace std::chrono_literals;

TEST(BackgroundWorker, JobsRunOnItsThreadInOrderOfTheirDueTimes)
{
    std::mutex mutex;
    std::vector<int> order;
    std::atomic<bool> otherThread = true;
    const auto caller = std::this_thread::get_id();
    {
        BackgroundWorker worker;
        const auto note = [&](int value) {
            return [&, value] {
                const std::lock_guard lock(mutex);
                order.push_back(value);
                otherThread = otherThread && std::this_thread::get_id() != caller;
            };
        };
        worker.Run(note(3), 60ms);
        worker.Run(note(1));
        worker.Run(note(2));
        while (worker.PendingCount() > 0)
        {
            std::this_thread::sleep_for(1ms);
        }
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(otherThread);
}

// The worker waits for the earliest job's due time while posts grow (and move) the list of jobs under it.
TEST(BackgroundWorker, PostingWhileItWaitsForADelayedJobIsSafe)
{
    std::atomic<int> runs = 0;
    {
        BackgroundWorker worker;
        worker.Run([&runs] { ++runs; }, 30ms);
        for (int i = 0; i < 500; ++i)
        {
            worker.Run([&runs] { ++runs; }, 10s);
            std::this_thread::yield();
        }
        while (runs == 0)
        {
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_EQ(worker.PendingCount(), 500u);
    }
    EXPECT_EQ(runs, 1);
}

TEST(BackgroundWorker, DestroyingItDropsJobsNotYetDue)
{
    std::atomic<int> runs = 0;
    {
        BackgroundWorker worker;
        worker.Run([&runs] { ++runs; }, 10s);
    }
    EXPECT_EQ(runs, 0);
}

// While the worker waits for its next job, new jobs may grow the list under it; the wait must not hold on to the
// job it waits for (the sanitizer build reports the freed memory it would read on waking).
TEST(BackgroundWorker, JobsPostedWhileItWaitsForALaterOneAreTakenSafely)
{
    std::atomic<int> ran = 0;
    BackgroundWorker worker;
    worker.Run([&ran] { ++ran; }, 1h);
    std::this_thread::sleep_for(20ms);
    for (int i = 0; i < 16; ++i)
    {
        worker.Run([&ran] { ++ran; }, 1h);
        std::this_thread::sleep_for(1ms);
    }
    worker.Run([&ran] { ++ran; });
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (ran.load() == 0 && std::chrono::steady_clock::now() < deadline)
    {
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(ran.load(), 1);
    EXPECT_EQ(worker.PendingCount(), 17u);
}
} // namespace
