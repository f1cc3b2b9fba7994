#pragma once
// A listener's hold on an event: while it lives, the event calls the listener; reset, reassigned or
// destroyed, it removes the listener. It is the only way to listen, so keep it as a member of the
// object the listener works on and the listener never outlives that object.
//
// The subscription watches a small liveness block it shares with the event, not the event's
// owner, so either may go first: once the event is gone (its component destroyed, its system
// removed, a static torn down at exit) there is nothing left to remove and the subscription just
// forgets it. Subscriptions move but are never copied, since one listener is removed once.

#include <cstdint>
#include <memory>

namespace engine {

class [[nodiscard]] Subscription {
public:
    // What a subscription removes its listener from: the event's listener list.
    class Source {
    public:
        virtual void Remove(std::uint64_t listenerId) = 0;

    protected:
        ~Source() = default;
    };

    Subscription() = default;
    Subscription(std::weak_ptr<Source> source, std::uint64_t listenerId)
        : m_source(std::move(source)), m_listenerId(listenerId) {}
    ~Subscription() { Reset(); }

    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;

    // Removes the listener while its event is still there, and forgets it either way.
    void Reset();

private:
    std::weak_ptr<Source> m_source;
    std::uint64_t m_listenerId = 0;
};

} // namespace engine
