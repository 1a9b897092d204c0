#pragma once
// Timed routines: C++20 coroutines that belong to a component and are resumed by the world's scheduler.
//
//   Routine Blink(float period)            // parameters by value; never a capturing lambda as a coroutine
//   {
//       co_await WaitForSeconds{period};   // game time
//       co_await NextFrame{};
//       auto fade = Fade(1.0f);            // a child routine goes into a named local first (g++ 12)
//       co_await std::move(fade);          // runs the child to its end
//   }
//
// A routine runs synchronously from StartCoroutine up to its first wait. It is resumed in the routine phase of
// the frame (after tweens); a one-frame wait resumes in the next frame, a wait of t seconds on the first frame
// whose game (or real) time has reached the deadline. Stopping the owner's object (deactivation or destroy) ends
// the routine for good; disabling the component does not.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine
{
class Component;
class RoutineScheduler;
struct RoutineState;

class Routine
{
  public:
    struct promise_type
    {
        RoutineState* state = nullptr;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    [[nodiscard]] bool Valid() const { return static_cast<bool>(_handle); }
    // Hands the coroutine frame to the scheduler.
    [[nodiscard]] Handle Release()
    {
        Handle h = _handle;
        _handle = {};
        return h;
    }

  private:
    Handle _handle;
};

enum class WaitKind
{
    None,
    NextFrame,
    GameTime,
    RealTime,
    Child,
    Until,
};

// Scheduler bookkeeping of one started routine; shared with handles through a weak pointer.
struct RoutineState
{
    Routine::Handle handle;
    Component* owner = nullptr;
    RoutineScheduler* scheduler = nullptr;
    WaitKind wait = WaitKind::None;
    std::int64_t deadlineUs = 0;
    std::uint64_t waitFrame = 0;
    std::function<bool()> until;
    std::shared_ptr<RoutineState> child;
    RoutineState* parent = nullptr;
    bool running = false;
    bool finished = false;
    bool stopped = false;
};

// Handle to a started routine. It stays set after the routine ends; IsRunning tells whether it still runs.
class CoroutineHandle
{
  public:
    CoroutineHandle() = default;
    explicit CoroutineHandle(std::weak_ptr<RoutineState> state) : _state(std::move(state)), _set(true) {}

    [[nodiscard]] bool IsRunning() const
    {
        const auto state = _state.lock();
        return state && !state->finished && !state->stopped;
    }
    // True when the handle refers to a started routine, running or not.
    explicit operator bool() const { return _set; }
    void Reset()
    {
        _state.reset();
        _set = false;
    }
    [[nodiscard]] std::shared_ptr<RoutineState> Lock() const { return _state.lock(); }

  private:
    std::weak_ptr<RoutineState> _state;
    bool _set = false;
};

// awaitables

struct NextFrame
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

// Waits the given seconds of scaled game time.
struct WaitForSeconds
{
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

// Waits the given seconds of real time; runs on while the time scale is 0.
struct WaitForSecondsRealtime
{
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

// Checked once per frame in the routine phase; resumes on the first frame the predicate holds.
struct WaitUntil
{
    std::function<bool()> predicate;
    bool await_ready() const { return predicate && predicate(); }
    void await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}
};

// co_await std::move(routine): starts the child under the same owner and waits until it has ended.
struct ChildRoutineAwaiter
{
    Routine child;
    bool await_ready() const noexcept { return !child.Valid(); }
    bool await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}
};

inline ChildRoutineAwaiter operator co_await(Routine&& routine)
{
    return ChildRoutineAwaiter{std::move(routine)};
}

// Runs the routines of one world. Owned by the World; components start and stop through it.
class RoutineScheduler
{
  public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    CoroutineHandle Start(Component& owner, Routine routine);
    void Stop(const CoroutineHandle& handle);
    void StopAllOf(const Component& owner);
    void StopAll();
    // The routine phase of a frame.
    void ResumeDue(std::uint64_t frame, std::int64_t gameTimeUs, std::int64_t realTimeUs);
    [[nodiscard]] std::size_t RunningCount() const;

    // Current clocks, read by the awaitables when they register a wait.
    std::uint64_t frame = 0;
    std::int64_t gameTimeUs = 0;
    std::int64_t realTimeUs = 0;

  private:
    friend struct ChildRoutineAwaiter;
    std::shared_ptr<RoutineState> Launch(Component& owner, Routine::Handle handle, RoutineState* parent);
    void Resume(RoutineState& state);
    void StopState(RoutineState& state);
    void Finish(RoutineState& state);
    void Compact();

    std::vector<std::shared_ptr<RoutineState>> _routines;
    bool _needsCompaction = false;
};
} // namespace engine
