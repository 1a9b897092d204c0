/*
 * Drives coroutines from their first step to their end, each through a shared RoutineState. Launch
 * creates the state and runs the routine up to its first wait; the awaitables record there what it
 * waits for, and ResumeDue tests that record against the frame's clocks and calls Resume. Finish
 * and StopState are the two ways out: both lower the owner's routine count and leave the list
 * entry for later removal. A child routine has its own list entry, and its end resumes the parent
 * directly.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Component.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace engine
{
namespace
{
// A deadline no clock reaches: a wait this long (or longer, or infinite) lasts for ever.
constexpr std::int64_t NeverUs = std::numeric_limits<std::int64_t>::max();

std::int64_t SecondsToUs(float seconds)
{
    // The negated test also catches NaN, which like zero and negative waits becomes 0. A wait of
    // 0.25 seconds becomes 250000.
    if (!(seconds > 0.0f))
    {
        return 0;
    }
    const double us = static_cast<double>(seconds) * 1e6;
    // 2^63 as a double; anything from there on (infinity too) does not fit and saturates.
    if (us >= 9223372036854775808.0)
    {
        return NeverUs;
    }
    return static_cast<std::int64_t>(std::llround(us));
}

// The time a wait of `waitUs` from `nowUs` ends, saturated at NeverUs.
std::int64_t DeadlineUs(std::int64_t nowUs, std::int64_t waitUs)
{
    // Comparing with the remaining room avoids overflowing the sum; this relies on nowUs not being
    // negative.
    return waitUs >= NeverUs - nowUs ? NeverUs : nowUs + waitUs;
}

RoutineState& StateOf(Routine::Handle handle)
{
    return *handle.promise().state;
}
} // namespace

// An exception that escapes a routine's body ends the process; it does not reach the scheduler or
// a waiting parent.
void Routine::promise_type::unhandled_exception() noexcept
{
    std::terminate();
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other)
    {
        if (_handle)
        {
            _handle.destroy();
        }
        _handle = other._handle;
        other._handle = {};
    }
    return *this;
}

// Only a routine that was never started still has its frame here, because Release empties the
// handle when the scheduler takes over.
Routine::~Routine()
{
    if (_handle)
    {
        _handle.destroy();
    }
}

void NextFrame::await_suspend(Routine::Handle handle) const noexcept
{
    RoutineState& state = StateOf(handle);
    state.wait = WaitKind::NextFrame;
    // ResumeDue skips a state whose waitFrame is not below the current frame, so a wait registered
    // in frame 7 resumes in frame 8 at the earliest. The timed waits record the frame too, which
    // makes a wait of 0 seconds last until the next frame.
    state.waitFrame = state.scheduler->frame;
}

void WaitForSeconds::await_suspend(Routine::Handle handle) const noexcept
{
    RoutineState& state = StateOf(handle);
    state.wait = WaitKind::GameTime;
    state.waitFrame = state.scheduler->frame;
    // The deadline counts from the scheduler's stored clock, not from a fresh reading. At game
    // time 1000000, a wait of 0.5 seconds ends at 1500000.
    state.deadlineUs = DeadlineUs(state.scheduler->gameTimeUs, SecondsToUs(seconds));
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle handle) const noexcept
{
    RoutineState& state = StateOf(handle);
    state.wait = WaitKind::RealTime;
    state.waitFrame = state.scheduler->frame;
    state.deadlineUs = DeadlineUs(state.scheduler->realTimeUs, SecondsToUs(seconds));
}

void WaitUntil::await_suspend(Routine::Handle handle)
{
    RoutineState& state = StateOf(handle);
    state.wait = WaitKind::Until;
    state.waitFrame = state.scheduler->frame;
    // await_ready has just found the predicate false or unset; an unset one never becomes due in
    // ResumeDue.
    state.until = std::move(predicate);
}

bool ChildRoutineAwaiter::await_suspend(Routine::Handle handle)
{
    RoutineState& parent = StateOf(handle);
    RoutineScheduler& scheduler = *parent.scheduler;
    // Release empties the awaiter's Routine, so its destructor does not destroy a frame the
    // scheduler now owns.
    const Routine::Handle childHandle = child.Release();
    // The child runs at once, up to its first wait; if it is already over the parent carries straight on.
    std::shared_ptr<RoutineState> childState = scheduler.Launch(*parent.owner, childHandle, nullptr);
    if (parent.stopped)
    {
        // The child stopped its parent while starting: both end; suspending lets the scheduler free the parent.
        scheduler.StopState(*childState);
        return true;
    }
    // Returning false resumes the parent at once, without a frame's delay.
    if (childState->finished || childState->stopped)
    {
        return false;
    }
    // The link is made only once the child is known to be waiting. Finish resumes a parent through
    // it, which must not happen before the parent itself is suspending.
    childState->parent = &parent;
    parent.child = std::move(childState);
    parent.wait = WaitKind::Child;
    return true;
}

// Stopping a live routine lowers its owner's count, so the owners of routines still running must
// outlive the scheduler.
RoutineScheduler::~RoutineScheduler()
{
    StopAll();
}

CoroutineHandle RoutineScheduler::Start(Component& owner, Routine routine)
{
    if (!routine.Valid())
    {
        return {};
    }
    auto state = Launch(owner, routine.Release(), nullptr);
    return CoroutineHandle(state);
}

std::shared_ptr<RoutineState> RoutineScheduler::Launch(Component& owner, Routine::Handle handle, RoutineState* parent)
{
    auto state = std::make_shared<RoutineState>();
    state->handle = handle;
    state->owner = &owner;
    state->scheduler = this;
    state->parent = parent;
    // The awaitables reach the state through the promise, so this must be set before the first
    // Resume. The count and list entry are also in place by then, so a routine that ends during
    // its first run is accounted for like the others.
    handle.promise().state = state.get();
    ++owner._routineCount;
    _routines.push_back(state);
    Resume(*state);
    return state;
}

void RoutineScheduler::Resume(RoutineState& state)
{
    state.wait = WaitKind::None;
    state.until = nullptr;
    // While this is set, StopState only marks the routine, because destroying a frame whose code
    // is executing is undefined. Resume destroys the frame once control returns.
    state.running = true;
    state.handle.resume();
    state.running = false;
    if (state.stopped)
    {
        // Stopped while it ran (for example it deactivated its own object): the frame goes now.
        if (state.handle)
        {
            state.handle.destroy();
            state.handle = {};
        }
        return;
    }
    if (state.handle.done())
    {
        Finish(state);
    }
}

void RoutineScheduler::Finish(RoutineState& state)
{
    state.finished = true;
    state.handle.destroy();
    state.handle = {};
    --state.owner->_routineCount;
    _needsCompaction = true;
    RoutineState* parent = state.parent;
    state.parent = nullptr;
    if (parent != nullptr && !parent->stopped && parent->wait == WaitKind::Child)
    {
        // The list still holds the finished child, so dropping the parent's reference does not
        // free the state in use here. The parent then continues within the same call, not a frame
        // later.
        parent->child.reset();
        Resume(*parent);
    }
}

void RoutineScheduler::StopState(RoutineState& state)
{
    if (state.finished || state.stopped)
    {
        return;
    }
    // Marking comes before any frame is destroyed: destructors of the routine's locals may call
    // back in, and a repeated stop then returns early without lowering the count twice.
    state.stopped = true;
    --state.owner->_routineCount;
    _needsCompaction = true;
    if (state.child)
    {
        const auto child = state.child;
        StopState(*child);
        state.child.reset();
    }
    if (!state.running && state.handle)
    {
        state.handle.destroy();
        state.handle = {};
    }
}

void RoutineScheduler::Stop(const CoroutineHandle& handle)
{
    if (const auto state = handle.Lock())
    {
        StopState(*state);
    }
}

void RoutineScheduler::StopAllOf(const Component& owner)
{
    if (owner._routineCount == 0)
    {
        return;
    }
    // Parents first: stopping a parent stops its child with it.
    const std::size_t count = _routines.size();
    for (std::size_t i = 0; i < count && owner._routineCount > 0; ++i)
    {
        // The copy keeps the state alive and stays valid if stopping a routine makes the list
        // grow.
        const auto state = _routines[i];
        if (state->owner == &owner && state->parent == nullptr)
        {
            StopState(*state);
        }
    }
    for (std::size_t i = 0; i < count && owner._routineCount > 0; ++i)
    {
        const auto state = _routines[i];
        if (state->owner == &owner)
        {
            StopState(*state);
        }
    }
}

void RoutineScheduler::StopAll()
{
    // The size is read again on each pass, so routines added while others are being stopped are
    // stopped as well before the list is cleared.
    for (std::size_t i = 0; i < _routines.size(); ++i)
    {
        const auto state = _routines[i];
        StopState(*state);
    }
    _routines.clear();
}

void RoutineScheduler::ResumeDue(std::uint64_t currentFrame, std::int64_t gameTime, std::int64_t realTime)
{
    frame = currentFrame;
    gameTimeUs = gameTime;
    realTimeUs = realTime;
    // Routines started during this phase lie beyond the count; they have already run up to their
    // first wait.
    const std::size_t count = _routines.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        // Hold the state: resuming may start routines and grow the list.
        const std::shared_ptr<RoutineState> state = _routines[i];
        if (state->finished || state->stopped || state->running || state->waitFrame >= currentFrame)
        {
            continue;
        }
        bool due = false;
        switch (state->wait)
        {
        case WaitKind::NextFrame:
            due = true;
            break;
        case WaitKind::GameTime:
            due = gameTime >= state->deadlineUs;
            break;
        case WaitKind::RealTime:
            due = realTime >= state->deadlineUs;
            break;
        case WaitKind::Until:
            due = state->until && state->until();
            break;
        case WaitKind::None:
        // A waiting parent is not polled; Finish resumes it when the child ends.
        case WaitKind::Child:
            break;
        }
        // The predicate may itself have stopped this routine, whose frame would then already be
        // destroyed.
        if (due && !state->stopped)
        {
            Resume(*state);
        }
    }
    // Ended entries are removed only after the loop, so the indices stay valid while routines end
    // in it.
    Compact();
}

void RoutineScheduler::Compact()
{
    if (!_needsCompaction)
    {
        return;
    }
    _needsCompaction = false;
    std::erase_if(_routines,
                  [](const std::shared_ptr<RoutineState>& state) { return state->finished || state->stopped; });
}

// Ended routines can stay listed until the next compaction, so they are filtered out here. A
// parent waiting on its child counts as two.
std::size_t RoutineScheduler::RunningCount() const
{
    return static_cast<std::size_t>(std::count_if(
        _routines.begin(), _routines.end(), [](const auto& state) { return !state->finished && !state->stopped; }));
}
} // namespace engine
