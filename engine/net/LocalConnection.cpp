/*
 * Passes items between two ends through one shared queue, each item marked with the end it goes
 * to. SendMessage and SendCall fill the queue, and DeliverPending on either end drains both
 * directions. The ends own the shared state jointly, while its pointers back to them are cleared
 * by their destructors. Closing refuses new items but leaves queued ones deliverable.
 */
#include "engine/net/LocalConnection.hpp"

namespace engine {
namespace {
// The id of the host's own client on the server; remote clients count from 1.
constexpr std::uint32_t LOCAL_CONNECTION_ID = 0;
} // namespace

std::pair<std::unique_ptr<LocalConnection>, std::unique_ptr<LocalConnection>> LocalConnection::CreatePair() {
    auto state = std::make_shared<SharedState>();
    // Plain new, since make_unique cannot reach the private constructor.
    return {std::unique_ptr<LocalConnection>(new LocalConnection(state, 0)),
            std::unique_ptr<LocalConnection>(new LocalConnection(state, 1))};
}

LocalConnection::LocalConnection(std::shared_ptr<SharedState> state, int end)
    : NetworkConnection(LOCAL_CONNECTION_ID), m_state(std::move(state)), m_end(end) {
    m_state->ends[end] = this;
}

LocalConnection::~LocalConnection() {
    m_state->ends[m_end] = nullptr;
}

void LocalConnection::Queue(Item item) {
    if (!m_state->closed) {
        ++messagesSent;
        m_state->queue.push_back(std::move(item));
    }
}

void LocalConnection::SendMessage(std::span<const std::uint8_t> message, NetChannel /*channel*/) {
    Queue({1 - m_end, false, {message.begin(), message.end()}, {}});
}

void LocalConnection::SendCall(const NetCall& call, NetChannel /*channel*/) {
    Queue({1 - m_end, true, {}, call});
}

void LocalConnection::DeliverPending() {
    // Held here, not through `this`: a receiver may destroy either end.
    const std::shared_ptr<SharedState> state = m_state;
    // A receiver that calls back in returns here; the outer loop then delivers whatever it queued.
    if (state->delivering) {
        return;
    }
    state->delivering = true;
    while (!state->queue.empty()) {
        // Taken out before the receiver runs, since that may push to the queue.
        const Item item = std::move(state->queue.front());
        state->queue.pop_front();
        // Looked up for each item, because an earlier receiver may have destroyed that end; its
        // items are then discarded.
        LocalConnection* const target = state->ends[item.to];
        if (target == nullptr) {
            continue;
        }
        // Sent before the link closed: it still arrives.
        const Receivers& receivers = target->receivers();
        if (item.isCall && receivers.call) {
            receivers.call(item.call);
        } else if (!item.isCall && receivers.message) {
            receivers.message(item.message);
        }
    }
    state->delivering = false;
}

void LocalConnection::Disconnect(DisconnectReason reason) {
    // The first reason stays; a later Disconnect from either end changes nothing.
    if (!m_state->closed) {
        m_state->closed = true;
        m_state->reason = reason;
    }
}

} // namespace engine
