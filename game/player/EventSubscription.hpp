#pragma once
// A listener added to an event that a component owns (its own member, or one of an object it owns),
// removed again when the subscription goes away. The subscriber keeps it as a member, so its
// listener never outlives it; when the component owning the event is destroyed first, there is
// nothing left to remove from.

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Ref.hpp"

#include <utility>

template <class... Args> class EventSubscription {
public:
    EventSubscription() = default;
    EventSubscription(const engine::Component& owner, engine::Event<Args...>& event,
                      typename engine::Event<Args...>::Listener listener)
        : m_owner(&owner), m_event(&event), m_token(event.Add(std::move(listener))) {}
    ~EventSubscription() { Reset(); }

    EventSubscription(const EventSubscription&) = delete;
    EventSubscription& operator=(const EventSubscription&) = delete;
    EventSubscription(EventSubscription&& other) noexcept { *this = std::move(other); }
    EventSubscription& operator=(EventSubscription&& other) noexcept {
        if (this != &other) {
            Reset();
            m_owner = std::exchange(other.m_owner, nullptr);
            m_event = std::exchange(other.m_event, nullptr);
            m_token = other.m_token;
        }
        return *this;
    }

    // Removes the listener (when its event is still there) and forgets it.
    void Reset() {
        if (m_owner) {
            m_event->Remove(m_token);
        }
        m_owner = nullptr;
        m_event = nullptr;
    }

private:
    engine::Ref<const engine::Component> m_owner;
    engine::Event<Args...>* m_event = nullptr;
    typename engine::Event<Args...>::Token m_token = 0;
};
