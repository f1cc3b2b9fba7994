#pragma once
// A component event: a list of listeners called in the order they were added. The list is replaced
// copy-on-write, so listeners may add or remove listeners (themselves included) while the event is
// being raised; such changes take effect from the next raise. Raising an event nobody listens to is
// harmless.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args> class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Token = std::uint64_t;

    // Adds a listener; the token removes it again.
    Token Add(Listener listener) {
        auto next = std::make_shared<std::vector<Entry>>(*m_listeners);
        next->push_back({++m_lastToken, std::move(listener)});
        m_listeners = std::move(next);
        return m_lastToken;
    }
    void Remove(Token token) {
        auto next = std::make_shared<std::vector<Entry>>(*m_listeners);
        std::erase_if(*next, [token](const Entry& entry) { return entry.token == token; });
        m_listeners = std::move(next);
    }
    void Clear() { m_listeners = std::make_shared<std::vector<Entry>>(); }
    bool empty() const { return m_listeners->empty(); }
    std::size_t size() const { return m_listeners->size(); }

    void Invoke(Args... args) const {
        const auto snapshot = m_listeners;
        for (const Entry& entry : *snapshot) {
            entry.listener(args...);
        }
    }

private:
    struct Entry {
        Token token;
        Listener listener;
    };
    std::shared_ptr<std::vector<Entry>> m_listeners = std::make_shared<std::vector<Entry>>();
    Token m_lastToken = 0;
};

} // namespace engine
