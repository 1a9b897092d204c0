#include "services/BackgroundWorker.h"

#include <algorithm>

namespace services
{
BackgroundWorker::BackgroundWorker() : _thread([this] { Loop(); }) {}

BackgroundWorker::~BackgroundWorker()
{
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    _thread.join();
}

void BackgroundWorker::Run(std::function<void()> job, std::chrono::milliseconds delay)
{
    {
        const std::lock_guard lock(_mutex);
        _jobs.push_back({std::chrono::steady_clock::now() + delay, _nextOrder++, std::move(job)});
    }
    _wake.notify_all();
}

std::size_t BackgroundWorker::PendingCount() const
{
    const std::lock_guard lock(_mutex);
    return _jobs.size() + _running;
}

void BackgroundWorker::Loop()
{
    std::unique_lock lock(_mutex);
    while (!_stopping)
    {
        if (_jobs.empty())
        {
            _wake.wait(lock);
            continue;
        }
        const auto next = std::min_element(_jobs.begin(), _jobs.end(), [](const Job& a, const Job& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (next->due > std::chrono::steady_clock::now())
        {
            // A copy: the wait reads the time again after a wake, when a post may have moved the jobs.
            const std::chrono::steady_clock::time_point due = next->due;
            _wake.wait_until(lock, due);
            continue;
        }
        std::function<void()> work = std::move(next->work);
        _jobs.erase(next);
        ++_running;
        lock.unlock();
        work();
        lock.lock();
        --_running;
    }
}
} // namespace services
