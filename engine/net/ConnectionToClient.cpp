#include "engine/net/ConnectionToClient.hpp"

#include "engine/net/NetworkIdentity.hpp"

namespace engine {

ConnectionToClient::ConnectionToClient(std::unique_ptr<NetworkConnection> link) : m_link(std::move(link)) {}

ConnectionToClient::~ConnectionToClient() = default;

NetworkIdentity* ConnectionToClient::identity() const {
    return m_identity.get();
}

void ConnectionToClient::setIdentity(NetworkIdentity* identity) {
    m_identity = identity;
}

} // namespace engine
