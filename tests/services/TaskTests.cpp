/*
 * Checks how a task ends and when its continuations run. A completion source may end its task on a
 * worker thread, but the continuation waits for the next step of the test world, and the task
 * returned for it ends only after it has run.
 */
#include "services/Task.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
using services::Task;
using services::TaskCompletionSource;
using services::TaskStatus;
using testing_support::TestWorld;

TEST(Task, AContinuationRunsOnTheMainThreadAtTheNextFrameAfterTheTaskEnded)
{
    TestWorld world;
    TaskCompletionSource<int> source;
    std::thread::id ranOn;
    int seen = 0;
    const Task<void> after = source.GetTask().ContinueWithOnMainThread([&](const Task<int>& ended) {
        ranOn = std::this_thread::get_id();
        // The fallback -1 keeps a task without a result apart from both the initial 0 and the
        // expected 42.
        seen = ended.Result().value_or(-1);
    });
    world.Step();
    EXPECT_EQ(seen, 0);

    std::thread worker([&source] { source.TrySetResult(42); });
    // Once joined, the task has certainly ended, so a value still at 0 shows that ending alone
    // does not run the continuation.
    worker.join();
    EXPECT_EQ(seen, 0);
    EXPECT_FALSE(after.IsCompleted());
    world.Step();
    EXPECT_EQ(seen, 42);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_TRUE(after.IsCompletedSuccessfully());
}

TEST(Task, OnlyTheFirstEndCountsAndEachEndIsReportedAsSuch)
{
    struct Case
    {
        const char* what;
        std::function<bool(TaskCompletionSource<int>&)> end;
        TaskStatus status;
    };
    const Case cases[] = {
        {"result", [](auto& s) { return s.TrySetResult(1); }, TaskStatus::RanToCompletion},
        {"fault", [](auto& s) { return s.TrySetFaulted("broken"); }, TaskStatus::Faulted},
        {"cancel", [](auto& s) { return s.TrySetCanceled(); }, TaskStatus::Canceled},
    };
    for (const Case& c : cases)
    {
        TaskCompletionSource<int> source;
        EXPECT_TRUE(c.end(source)) << c.what;
        EXPECT_FALSE(source.TrySetResult(9)) << c.what;
        EXPECT_FALSE(source.TrySetCanceled()) << c.what;
        const Task<int> task = source.GetTask();
        EXPECT_EQ(task.Status(), c.status) << c.what;
        EXPECT_TRUE(task.IsCompleted()) << c.what;
        EXPECT_EQ(task.Result().has_value(), c.status == TaskStatus::RanToCompletion) << c.what;
        EXPECT_EQ(task.Error(), c.status == TaskStatus::Faulted ? "broken" : "") << c.what;
    }
}

TEST(Task, AnEndedTaskStillHandsItsContinuationOverAtTheNextFrame)
{
    TestWorld world;
    int runs = 0;
    const Task<void> ended = services::CompletedTask<void>();
    ended.ContinueWithOnMainThread([&runs](const Task<void>&) { ++runs; });
    // Adding 1 and 10 makes the sum name the culprit: 11 means each ran once, 1 or 10 that one was
    // lost.
    ended.ContinueWithOnMainThread([&runs](const Task<void>&) { runs += 10; });
    EXPECT_EQ(runs, 0);
    world.Step();
    EXPECT_EQ(runs, 11);
    world.Step();
    EXPECT_EQ(runs, 11);
}

TEST(Task, AnEmptyTaskGivesACancelledContinuation)
{
    TestWorld world;
    // A default-constructed task has no source that could end it, so its continuation is
    // cancelled, without running, instead of waiting forever.
    const Task<int> empty;
    const Task<void> after = empty.ContinueWithOnMainThread([](const Task<int>&) { FAIL(); });
    world.Step();
    EXPECT_TRUE(after.IsCanceled());
    EXPECT_FALSE(empty.IsCompleted());
}
} // namespace
