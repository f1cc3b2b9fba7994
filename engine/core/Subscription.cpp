/*
 * Passes a listener's registration between subscriptions by emptying the moved-from one, so the
 * listener is removed once.
 */
#include "engine/core/Subscription.hpp"

#include <utility>

namespace engine {

Subscription::Subscription(Subscription&& other) noexcept
    : m_source(std::exchange(other.m_source, {})), m_listenerId(other.m_listenerId) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Reset();
        m_source = std::exchange(other.m_source, {});
        m_listenerId = other.m_listenerId;
    }
    return *this;
}

void Subscription::Reset() {
    // The member is emptied before Remove runs, so a nested Reset does nothing, and the lock keeps
    // the list alive meanwhile.
    if (const std::shared_ptr<Source> source = std::exchange(m_source, {}).lock()) {
        source->Remove(m_listenerId);
    }
}

} // namespace engine
