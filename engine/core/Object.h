#pragma once
// Identity and liveness of scene objects and components: every stored cross-reference is a Ref<T>,
// a weak handle checked against the object's serial, so it reads empty once the object is gone.

#include <cassert>
#include <cstdint>
#include <vector>

namespace engine
{
class Object;

struct ObjectId
{
    std::uint32_t index = 0;
    std::uint64_t serial = 0; // 0 means "no object"; serials are unique for the whole process

    constexpr bool operator==(const ObjectId&) const = default;
};

// Slot table of the live objects of one world. Serials never repeat, so a handle from an earlier world or an
// earlier occupant of a slot never resolves to a newer object.
class ObjectRegistry
{
  public:
    ObjectId Register(Object* object);
    void Unregister(ObjectId id);
    [[nodiscard]] Object* Resolve(ObjectId id) const
    {
        if (id.serial == 0 || id.index >= _slots.size())
        {
            return nullptr;
        }
        const Slot& slot = _slots[id.index];
        return slot.serial == id.serial ? slot.object : nullptr;
    }
    [[nodiscard]] std::size_t LiveCount() const { return _slots.size() - _free.size(); }

  private:
    struct Slot
    {
        Object* object = nullptr;
        std::uint64_t serial = 0;
    };
    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _free;
};

// Base of GameObject and Component: an identity registered with the current world.
class Object
{
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    [[nodiscard]] ObjectId Id() const { return _id; }
    // Serial in creation order across the whole process; used for fixed tie-breaks.
    [[nodiscard]] std::uint64_t Serial() const { return _id.serial; }

  protected:
    // Called by the world when the object really goes away; handles read empty from then on.
    void Unregister();

  private:
    ObjectId _id;
    bool _registered = false;
};

// Resolves an id through the current world; nullptr when there is no world or the object is gone.
[[nodiscard]] Object* ResolveObject(ObjectId id);

// Weak, generation-checked handle to an object or component of type T.
template <class T> class Ref
{
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _id(object ? static_cast<const Object*>(object)->Id() : ObjectId{}) {}

    [[nodiscard]] T* Get() const { return static_cast<T*>(ResolveObject(_id)); }
    // Reaching through a handle whose object is gone is a programmer error (test it first, or use Get()).
    T* operator->() const
    {
        T* object = Get();
        assert(object != nullptr && "a dead or unset handle is used");
        return object;
    }
    T& operator*() const
    {
        T* object = Get();
        assert(object != nullptr && "a dead or unset handle is used");
        return *object;
    }
    // True while the object is alive (not yet removed by the world).
    explicit operator bool() const { return Get() != nullptr; }
    [[nodiscard]] bool IsAlive() const { return Get() != nullptr; }
    // True when the handle was never set (as opposed to set and then destroyed).
    [[nodiscard]] bool IsUnset() const { return _id.serial == 0; }
    void Reset() { _id = {}; }
    [[nodiscard]] ObjectId Id() const { return _id; }

    bool operator==(const Ref& other) const { return _id == other._id; }
    bool operator==(const T* other) const { return Get() == other; }

  private:
    ObjectId _id;
};
} // namespace engine
