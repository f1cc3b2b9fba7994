#pragma once
// An event: a list of listeners called in the order they were added. `Add` hands back the
// subscription that keeps the listener there (see Subscription.hpp); the event and its subscriptions
// may go away in either order. The list is replaced copy-on-write, so listeners may add or remove
// listeners (themselves included) while the event is being raised; such changes take effect from
// the next raise. Raising an event nobody listens to is harmless.

#include "engine/core/Subscription.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args> class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    // A moved event keeps its listeners, and their subscriptions follow it.
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    // Adds a listener after those already there; it stays until the subscription goes away.
    Subscription Add(Listener listener) {
        if (!m_listeners) {
            m_listeners = std::make_shared<Listeners>();
        }
        const std::uint64_t id = m_listeners->Append(std::move(listener));
        return Subscription(m_listeners, id);
    }
    bool empty() const { return !m_listeners || m_listeners->entries()->empty(); }

    void Invoke(Args... args) const {
        if (!m_listeners) {
            return;
        }
        const auto snapshot = m_listeners->entries();
        for (const Entry& entry : *snapshot) {
            entry.listener(args...);
        }
    }

private:
    struct Entry {
        std::uint64_t id;
        Listener listener;
    };

    // The liveness block shared with the subscriptions; created with the first listener.
    class Listeners final : public Subscription::Source {
    public:
        std::uint64_t Append(Listener listener) {
            auto next = std::make_shared<std::vector<Entry>>(*m_entries);
            next->push_back({++m_lastId, std::move(listener)});
            m_entries = std::move(next);
            return m_lastId;
        }
        void Remove(std::uint64_t listenerId) override {
            auto next = std::make_shared<std::vector<Entry>>(*m_entries);
            std::erase_if(*next, [listenerId](const Entry& entry) { return entry.id == listenerId; });
            m_entries = std::move(next);
        }
        // Replaced, never changed in place, so a raise walks the list it started with.
        std::shared_ptr<const std::vector<Entry>> entries() const { return m_entries; }

    private:
        std::shared_ptr<const std::vector<Entry>> m_entries = std::make_shared<const std::vector<Entry>>();
        std::uint64_t m_lastId = 0;
    };

    std::shared_ptr<Listeners> m_listeners;
};

} // namespace engine
