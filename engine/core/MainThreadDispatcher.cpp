/*
 * Collects callbacks under a mutex and runs them in batches outside it.
 */
#include "engine/core/MainThreadDispatcher.h"

namespace engine
{
void MainThreadDispatcher::Post(std::function<void()> work)
{
    const std::lock_guard lock(_mutex);
    _queue.push_back(std::move(work));
}

void MainThreadDispatcher::Drain()
{
    std::vector<std::function<void()>> batch;
    {
        // The lock ends with this block, so running work may call Post() without deadlocking.
        const std::lock_guard lock(_mutex);
        batch.swap(_queue);
    }
    for (auto& work : batch)
    {
        work();
    }
}

std::size_t MainThreadDispatcher::PendingCount() const
{
    const std::lock_guard lock(_mutex);
    return _queue.size();
}
} // namespace engine
