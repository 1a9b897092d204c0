#pragma once
// Queue through which other threads hand work to the main thread; the world drains it at the start of a frame.

#include <functional>
#include <mutex>
#include <vector>

namespace engine
{
class MainThreadDispatcher
{
  public:
    // Safe from any thread.
    void Post(std::function<void()> work);
    // Main thread only: runs everything posted so far, in posting order. Work posted meanwhile waits a frame.
    void Drain();
    [[nodiscard]] std::size_t PendingCount() const;

  private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _queue;
};
} // namespace engine
