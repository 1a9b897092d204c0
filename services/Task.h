#pragma once
// Task<T>: the outcome of an outside service's asynchronous call, completed from any thread by its
// TaskCompletionSource. ContinueWithOnMainThread hands the ended task to the world's main thread.

#include "engine/core/MainThreadDispatcher.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace services
{
enum class TaskStatus
{
    Running,
    RanToCompletion,
    Faulted,
    Canceled,
};

// The main-thread dispatcher of the current world, or nullptr when no world exists.
[[nodiscard]] engine::MainThreadDispatcher* CurrentMainThreadDispatcher();

template <class T> class Task;
template <class T> class TaskCompletionSource;

namespace detail
{
template <class T> using TaskValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T> struct TaskState
{
    mutable std::mutex mutex;
    TaskStatus status = TaskStatus::Running;
    std::optional<TaskValue<T>> result;
    std::string error;
    // Called once, outside the lock, with the ended task.
    std::vector<std::function<void(const Task<T>&)>> continuations;
};
} // namespace detail

template <class T> class Task
{
  public:
    using Value = detail::TaskValue<T>;

    // An empty task never ends; ContinueWithOnMainThread on it gives a cancelled task.
    Task() = default;

    [[nodiscard]] bool Valid() const { return static_cast<bool>(_state); }
    [[nodiscard]] TaskStatus Status() const
    {
        if (!_state)
        {
            return TaskStatus::Running;
        }
        const std::lock_guard lock(_state->mutex);
        return _state->status;
    }
    // Ended in any way: with a result, faulted or cancelled.
    [[nodiscard]] bool IsCompleted() const { return Status() != TaskStatus::Running; }
    [[nodiscard]] bool IsCompletedSuccessfully() const { return Status() == TaskStatus::RanToCompletion; }
    [[nodiscard]] bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    [[nodiscard]] bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    // The result of a task that ran to completion; none otherwise.
    [[nodiscard]] std::optional<Value> Result() const
    {
        if (!_state)
        {
            return std::nullopt;
        }
        const std::lock_guard lock(_state->mutex);
        return _state->result;
    }
    // What went wrong in a faulted task; empty otherwise.
    [[nodiscard]] std::string Error() const
    {
        if (!_state)
        {
            return {};
        }
        const std::lock_guard lock(_state->mutex);
        return _state->error;
    }

    // Once this task has ended, posts the continuation to the dispatcher, which runs it on the main thread at the
    // start of a frame. The returned task ends when the continuation has run. An already ended task posts at once.
    Task<void> ContinueWithOnMainThread(engine::MainThreadDispatcher& dispatcher,
                                        std::function<void(const Task<T>&)> continuation) const;
    // The same with the current world's dispatcher.
    Task<void> ContinueWithOnMainThread(std::function<void(const Task<T>&)> continuation) const;

  private:
    friend class TaskCompletionSource<T>;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : _state(std::move(state)) {}

    std::shared_ptr<detail::TaskState<T>> _state;
};

// The producing side of a task. Only the first of the TrySet calls takes effect; it may come from any thread.
template <class T> class TaskCompletionSource
{
  public:
    using Value = detail::TaskValue<T>;

    [[nodiscard]] Task<T> GetTask() const { return Task<T>(_state); }

    bool TrySetResult(Value value) requires(!std::is_void_v<T>)
    {
        return Finish(TaskStatus::RanToCompletion, std::move(value), {});
    }
    bool TrySetResult() requires std::is_void_v<T> { return Finish(TaskStatus::RanToCompletion, std::monostate{}, {}); }
    bool TrySetFaulted(std::string error) { return Finish(TaskStatus::Faulted, std::nullopt, std::move(error)); }
    bool TrySetCanceled() { return Finish(TaskStatus::Canceled, std::nullopt, {}); }

  private:
    friend class Task<T>;

    bool Finish(TaskStatus status, std::optional<Value> result, std::string error)
    {
        std::vector<std::function<void(const Task<T>&)>> continuations;
        {
            const std::lock_guard lock(_state->mutex);
            if (_state->status != TaskStatus::Running)
            {
                return false;
            }
            _state->status = status;
            _state->result = std::move(result);
            _state->error = std::move(error);
            continuations.swap(_state->continuations);
        }
        const Task<T> ended(_state);
        for (auto& continuation : continuations)
        {
            continuation(ended);
        }
        return true;
    }

    std::shared_ptr<detail::TaskState<T>> _state = std::make_shared<detail::TaskState<T>>();
};

template <class T>
Task<void> Task<T>::ContinueWithOnMainThread(engine::MainThreadDispatcher& dispatcher,
                                             std::function<void(const Task<T>&)> continuation) const
{
    TaskCompletionSource<void> next;
    if (!_state)
    {
        next.TrySetCanceled();
        return next.GetTask();
    }
    // The stored continuation holds no handle to its own task (it is given one when the task ends), so a task
    // that never ends frees everything with its last handle.
    auto post = [&dispatcher, next, continuation = std::move(continuation)](const Task<T>& ended) mutable {
        dispatcher.Post([ended, next, continuation]() mutable {
            continuation(ended);
            next.TrySetResult();
        });
    };
    bool ended = false;
    {
        const std::lock_guard lock(_state->mutex);
        ended = _state->status != TaskStatus::Running;
        if (!ended)
        {
            _state->continuations.push_back(post);
        }
    }
    if (ended)
    {
        post(*this);
    }
    return next.GetTask();
}

template <class T> Task<void> Task<T>::ContinueWithOnMainThread(std::function<void(const Task<T>&)> continuation) const
{
    if (engine::MainThreadDispatcher* dispatcher = CurrentMainThreadDispatcher())
    {
        return ContinueWithOnMainThread(*dispatcher, std::move(continuation));
    }
    TaskCompletionSource<void> next;
    next.TrySetCanceled();
    return next.GetTask();
}

// A task that has already ended with the given result (for clients that answer at once).
template <class T> [[nodiscard]] Task<T> CompletedTask(detail::TaskValue<T> value = {})
{
    TaskCompletionSource<T> source;
    if constexpr (std::is_void_v<T>)
    {
        source.TrySetResult();
    }
    else
    {
        source.TrySetResult(std::move(value));
    }
    return source.GetTask();
}
} // namespace services
