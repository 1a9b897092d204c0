#pragma once
// A counter with its maximum, saved for the coin pile and the resource load. The game-state manager owns the
// saved ones and hands them out shared; their users change them through the manager.

#include <memory>

namespace Velmora
{
struct BaseStack
{
    int CurrentStackSize = 0;
    // 0 or below means no maximum.
    int MaxStackSize = 0;

    [[nodiscard]] static std::shared_ptr<BaseStack> Create(int currentStackSize, int maxStackSize)
    {
        auto stack = std::make_shared<BaseStack>();
        stack->CurrentStackSize = currentStackSize;
        stack->MaxStackSize = maxStackSize;
        return stack;
    }

    [[nodiscard]] bool IsStackFull() const { return MaxStackSize > 0 && CurrentStackSize >= MaxStackSize; }
    void SetSize(int currentStackCount) { CurrentStackSize = currentStackCount; }
    void SetMaxSize(int maxSize) { MaxStackSize = maxSize; }

    // The members as the save writes and reads them.
    template <class V> void Fields(V& v)
    {
        v("CurrentStackSize", CurrentStackSize);
        v("MaxStackSize", MaxStackSize);
    }

    bool operator==(const BaseStack&) const = default;
};
} // namespace Velmora
