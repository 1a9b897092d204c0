/*
 * Gives each object a process-wide serial and a slot in the current run's registry, through which
 * ids are resolved. Slots are reused but serials are not, so both must match.
 */
#include "engine/core/Object.h"

#include "engine/core/RunContext.h"

#include <atomic>
#include <cassert>

namespace engine
{
namespace
{
std::atomic<std::uint64_t> nextSerial{1};
}

ObjectId ObjectRegistry::Register(Object* object)
{
    ObjectId id;
    id.serial = nextSerial.fetch_add(1, std::memory_order_relaxed);
    if (!_free.empty())
    {
        // If the object with id {1, 2} leaves slot 1, the next one may get {1, 4}; the old id then
        // fails on the serial.
        id.index = _free.back();
        _free.pop_back();
        _slots[id.index] = {object, id.serial};
    }
    else
    {
        id.index = static_cast<std::uint32_t>(_slots.size());
        _slots.push_back({object, id.serial});
    }
    return id;
}

void ObjectRegistry::Unregister(ObjectId id)
{
    // Also stops a repeated call from putting one index on the free list twice.
    if (id.serial == 0 || id.index >= _slots.size() || _slots[id.index].serial != id.serial)
    {
        return;
    }
    _slots[id.index] = {};
    _free.push_back(id.index);
}

Object::Object()
{
    RunContext* run = RunContext::Current();
    assert(run != nullptr && "objects are made inside a run");
    if (run != nullptr)
    {
        _id = run->Registry().Register(this);
        _registered = true;
    }
}

Object::~Object()
{
    Unregister();
}

void Object::Unregister()
{
    if (!_registered)
    {
        return;
    }
    // Cleared first, so the destructor does nothing after an earlier explicit call.
    _registered = false;
    if (RunContext* run = RunContext::Current())
    {
        run->Registry().Unregister(_id);
    }
}

Object* ResolveObject(ObjectId id)
{
    const RunContext* run = RunContext::Current();
    return run != nullptr ? run->Registry().Resolve(id) : nullptr;
}
} // namespace engine
