#pragma once
// Steps a headless world until a condition holds, for completions that arrive from a service's worker thread.

#include "tests/support/TestWorld.h"

#include <chrono>
#include <functional>
#include <thread>

namespace testing_support
{
// Options of a world with a temporary data directory.
inline TestWorldOptions WithDataDirectory()
{
    TestWorldOptions options;
    options.diskPreferences = true;
    return options;
}

// True once the condition held after a frame; false after the timeout (real time).
inline bool StepUntil(TestWorld& world, const std::function<bool()>& condition,
                      std::chrono::milliseconds timeout = std::chrono::seconds(5))
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline)
    {
        world.Step();
        if (condition())
        {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}
} // namespace testing_support
