#pragma once
// What one run of the game keeps below the object model: the registry that handles resolve through and the RunLocal
// storage. Exactly one run is current at a time; the world derives from this and makes itself current.

#include "engine/core/Object.h"
#include "engine/core/RunLocal.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine
{
class RunContext
{
  public:
    // A new run becomes current; when it ends, the run that was current before it (if still alive) is again.
    RunContext();
    virtual ~RunContext();
    RunContext(const RunContext&) = delete;
    RunContext& operator=(const RunContext&) = delete;

    [[nodiscard]] static RunContext* Current();

    [[nodiscard]] ObjectRegistry& Registry() { return _registry; }
    [[nodiscard]] const ObjectRegistry& Registry() const { return _registry; }
    // Unique for the whole process; RunLocal values remember which run made them.
    [[nodiscard]] std::uint64_t Serial() const { return _serial; }

    // RunLocal storage
    [[nodiscard]] RunLocalSlot* FindRunLocal(const void* key) const;
    void StoreRunLocal(const void* key, std::unique_ptr<RunLocalSlot> slot);

  protected:
    // Makes this run current and returns the one that was; Restore puts it back (a frame, a teardown).
    RunContext* MakeCurrent();
    static void Restore(RunContext* saved);
    // Drops the RunLocal values (their destructors still see this run as current).
    void ClearRunLocals() { _runLocals.clear(); }
    // Ends the run: it leaves the chain of runs and saved (or, when saved is this run or none, the run before this
    // one) becomes current. The destructor does it for a run that has not ended.
    void Retire(RunContext* saved);

  private:
    std::uint64_t _serial = 0;
    RunContext* _previous = nullptr;
    bool _retired = false;
    ObjectRegistry _registry;
    std::unordered_map<const void*, std::unique_ptr<RunLocalSlot>> _runLocals;
};
} // namespace engine
