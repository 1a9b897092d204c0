#pragma once
// Class-wide state that lives for one run of the game: declare `static inline RunLocal<T> name;` and read it
// with `*name` or `name->`. Each World (one run, or one test) gets a fresh T, made on first use and destroyed
// when the world ends, so no run sees what an earlier one left behind.

#include <cstdint>
#include <memory>

namespace engine
{
struct RunLocalSlot
{
    virtual ~RunLocalSlot() = default;
};

// Storage lookup in the current world (or a process-wide fallback when no world exists).
RunLocalSlot* FindRunLocal(const void* key, std::uint64_t& worldSerial);
void StoreRunLocal(const void* key, std::unique_ptr<RunLocalSlot> slot);

template <class T> class RunLocal
{
  public:
    RunLocal() = default;
    RunLocal(const RunLocal&) = delete;
    RunLocal& operator=(const RunLocal&) = delete;

    T& Get() const
    {
        std::uint64_t serial = 0;
        RunLocalSlot* slot = FindRunLocal(this, serial);
        if (slot == nullptr)
        {
            auto made = std::make_unique<Holder>();
            slot = made.get();
            StoreRunLocal(this, std::move(made));
        }
        return static_cast<Holder*>(slot)->value;
    }
    T& operator*() const { return Get(); }
    T* operator->() const { return &Get(); }

  private:
    struct Holder final : RunLocalSlot
    {
        T value{};
    };
};
} // namespace engine
