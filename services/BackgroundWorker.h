#pragma once
// One thread on which a local service stand-in does its slow work (network round trips, disk), each job after an
// optional delay. Owned by its client; destroying it drops the jobs not yet run and joins the thread.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace services
{
class BackgroundWorker
{
  public:
    BackgroundWorker();
    ~BackgroundWorker();
    BackgroundWorker(const BackgroundWorker&) = delete;
    BackgroundWorker& operator=(const BackgroundWorker&) = delete;

    // Runs the job on the worker thread once the delay has passed; jobs due at the same time run in posting order.
    void Run(std::function<void()> job, std::chrono::milliseconds delay = {});
    // Jobs posted and not yet finished.
    [[nodiscard]] std::size_t PendingCount() const;

  private:
    struct Job
    {
        std::chrono::steady_clock::time_point due;
        std::uint64_t order = 0;
        std::function<void()> work;
    };

    void Loop();

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::vector<Job> _jobs;
    std::uint64_t _nextOrder = 0;
    std::size_t _running = 0;
    bool _stopping = false;
    std::thread _thread;
};
} // namespace services
