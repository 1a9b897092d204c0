#pragma once
// Notification<Args...>: a list of callbacks that listeners join and leave.
// A raise calls the callbacks present when it begins, in join order; a join or leave during a raise takes
// effect from the next raise. Joining returns a Subscription that leaves when it is destroyed or reset, so a
// component's joins end with it. Either side may go first: a subscription outliving its notification is harmless.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine
{
class Subscription
{
  public:
    Subscription() = default;
    Subscription(std::function<void()> leave) : _leave(std::move(leave)) {}
    Subscription(Subscription&& other) noexcept : _leave(std::exchange(other._leave, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other)
        {
            Leave();
            _leave = std::exchange(other._leave, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Leave(); }

    // Leaves the notification; leaving twice, or after the notification is gone, does nothing.
    void Leave()
    {
        if (_leave)
        {
            auto leave = std::exchange(_leave, nullptr);
            leave();
        }
    }
    [[nodiscard]] bool IsJoined() const { return static_cast<bool>(_leave); }

  private:
    std::function<void()> _leave;
};

template <class... Args> class Notification
{
  public:
    using Callback = std::function<void(Args...)>;

    Notification() = default;
    Notification(const Notification&) = delete;
    Notification& operator=(const Notification&) = delete;

    [[nodiscard]] Subscription Join(Callback callback)
    {
        const std::uint64_t id = _nextId++;
        auto next = std::make_shared<List>(*_list);
        next->push_back({id, std::make_shared<Callback>(std::move(callback))});
        _list = std::move(next);
        std::weak_ptr<Notification*> self = _self;
        return Subscription([self, id] {
            if (auto owner = self.lock())
            {
                (*owner)->Leave(id);
            }
        });
    }

    void Raise(Args... args) const
    {
        // Hold the list that is current now; joins and leaves replace it and show from the next raise.
        const std::shared_ptr<const List> snapshot = _list;
        for (const Entry& entry : *snapshot)
        {
            (*entry.callback)(args...);
        }
    }

    [[nodiscard]] std::size_t ListenerCount() const { return _list->size(); }
    // Drops every listener.
    void Clear() { _list = std::make_shared<List>(); }

  private:
    struct Entry
    {
        std::uint64_t id = 0;
        std::shared_ptr<Callback> callback;
    };
    using List = std::vector<Entry>;

    void Leave(std::uint64_t id)
    {
        auto next = std::make_shared<List>();
        next->reserve(_list->size());
        for (const Entry& entry : *_list)
        {
            if (entry.id != id)
            {
                next->push_back(entry);
            }
        }
        _list = std::move(next);
    }

    std::shared_ptr<const List> _list = std::make_shared<List>();
    std::uint64_t _nextId = 1;
    // Subscriptions reach the notification through this; it expires when the notification is destroyed.
    std::shared_ptr<Notification*> _self = std::make_shared<Notification*>(this);
};
} // namespace engine
