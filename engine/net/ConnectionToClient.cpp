/*
 * RejectMessage words the line and hands it to Reject, which logs it through LogError and counts
 * it; LogError alone does not count. The error log is given unscaled time, so pausing or slowing
 * the game does not affect it.
 */
#include "engine/net/ConnectionToClient.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/net/NetworkIdentity.hpp"

namespace engine {

// The error log's name is read from m_link, which must therefore stay declared before m_errors.
ConnectionToClient::ConnectionToClient(std::unique_ptr<NetworkConnection> link)
    : m_link(std::move(link)),
      m_errors("connection " + std::to_string(m_link->connectionId()) + " (" + m_link->address() + ")") {}

ConnectionToClient::~ConnectionToClient() {
    m_errors.Finish();
}

void ConnectionToClient::Reject(const std::string& line) {
    LogError(line);
    // The ninth malformed message disconnects; the open check keeps later ones from doing so
    // again.
    if (++m_malformed > MAX_MALFORMED && m_link->isOpen()) {
        Log::Error("[Server] connection " + std::to_string(connectionId()) + " (" + address() +
                   ") disconnected: it sent " + std::to_string(m_malformed) + " malformed messages");
        Disconnect(DisconnectReason::Malformed);
    }
}

void ConnectionToClient::RejectMessage(const std::string& why) {
    Reject("[Server] dropped a message from connection " + std::to_string(connectionId()) + " (" + address() +
           "): " + why);
}

void ConnectionToClient::LogError(const std::string& line) {
    m_errors.Error(line, Time::unscaledTimeAsDouble());
}

void ConnectionToClient::FlushErrors() {
    m_errors.Flush(Time::unscaledTimeAsDouble());
}

NetworkIdentity* ConnectionToClient::identity() const {
    return m_identity.get();
}

void ConnectionToClient::setIdentity(NetworkIdentity* identity) {
    m_identity = identity;
}

} // namespace engine
