/*
 * Hands arrivals to the owner's receivers while the link is open, checks again afterwards because
 * a receiver may close it, and keeps the first close reason when several are given.
 */
#include "engine/net/NetworkConnection.hpp"

namespace engine {

bool NetworkConnection::DeliverMessage(std::span<const std::uint8_t> message) {
    if (isOpen() && m_receivers.message) {
        m_receivers.message(message);
    }
    return isOpen();
}

bool NetworkConnection::DeliverCall(const NetCall& call) {
    if (isOpen() && m_receivers.call) {
        m_receivers.call(call);
    }
    return isOpen();
}

void NetworkConnection::MarkClosed(DisconnectReason reason) {
    if (!m_closed) {
        m_closed = true;
        m_closeReason = reason;
    }
}

} // namespace engine
