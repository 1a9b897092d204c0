/*
 * Tracks which run is current and sends RunLocal lookups to it, or to process-wide storage when
 * there is none. Each run remembers its predecessor, and the list of live runs lets that chain be
 * repaired when runs end out of order.
 */
#include "engine/core/RunContext.h"

#include <algorithm>
#include <atomic>
#include <vector>

namespace engine
{
namespace
{
RunContext* currentRun = nullptr;
// Starts at 1 because FindRunLocal reports serial 0 when no run exists.
std::atomic<std::uint64_t> nextRunSerial{1};

std::vector<RunContext*>& LiveRuns()
{
    static std::vector<RunContext*> runs;
    return runs;
}

// Fallback storage for RunLocal values read while no run exists (never reset).
std::unordered_map<const void*, std::unique_ptr<RunLocalSlot>>& DetachedRunLocals()
{
    static std::unordered_map<const void*, std::unique_ptr<RunLocalSlot>> slots;
    return slots;
}
} // namespace

RunLocalSlot* FindRunLocal(const void* key, std::uint64_t& worldSerial)
{
    if (RunContext* run = RunContext::Current())
    {
        worldSerial = run->Serial();
        return run->FindRunLocal(key);
    }
    worldSerial = 0;
    auto& slots = DetachedRunLocals();
    const auto it = slots.find(key);
    return it != slots.end() ? it->second.get() : nullptr;
}

void StoreRunLocal(const void* key, std::unique_ptr<RunLocalSlot> slot)
{
    if (RunContext* run = RunContext::Current())
    {
        run->StoreRunLocal(key, std::move(slot));
        return;
    }
    DetachedRunLocals()[key] = std::move(slot);
}

RunContext::RunContext() : _serial(nextRunSerial.fetch_add(1)), _previous(currentRun)
{
    currentRun = this;
    LiveRuns().push_back(this);
}

// Members are destroyed after this body, so RunLocal values still held by then no longer see this
// run as current. ClearRunLocals has to come earlier if their destructors need it.
RunContext::~RunContext()
{
    if (!_retired)
    {
        // Passing currentRun leaves another current run in place; if this run is current, its
        // predecessor takes over.
        Retire(currentRun);
    }
}

RunContext* RunContext::Current()
{
    return currentRun;
}

RunContext* RunContext::MakeCurrent()
{
    RunContext* const saved = currentRun;
    currentRun = this;
    return saved;
}

void RunContext::Restore(RunContext* saved)
{
    currentRun = saved;
}

void RunContext::Retire(RunContext* saved)
{
    _retired = true;
    // Runs may end in any order: a later run that came after this one now comes after our predecessor.
    std::erase(LiveRuns(), this);
    // With runs A, B and C, ending B points C at A, so ending C later does not make the destroyed
    // B current.
    for (RunContext* other : LiveRuns())
    {
        if (other->_previous == this)
        {
            other->_previous = _previous;
        }
    }
    currentRun = saved == this || saved == nullptr ? _previous : saved;
}

RunLocalSlot* RunContext::FindRunLocal(const void* key) const
{
    const auto it = _runLocals.find(key);
    return it != _runLocals.end() ? it->second.get() : nullptr;
}

void RunContext::StoreRunLocal(const void* key, std::unique_ptr<RunLocalSlot> slot)
{
    // Storing under a key already in use destroys the earlier value, along with references to it.
    _runLocals[key] = std::move(slot);
}
} // namespace engine
