/*
 * Ties a replicated variable to its behaviour and decides whether a write replicates and runs the
 * hook at once.
 */
#include "engine/net/SyncVar.hpp"

#include "engine/net/NetworkClient.hpp"
#include "engine/net/NetworkIdentity.hpp"

namespace engine {

SyncVarBase::SyncVarBase(NetworkBehaviour& owner) : m_owner(owner), m_index(owner.AddSyncVar(*this)) {}

// An owner without an identity gives false, so Set then just stores the value.
bool SyncVarBase::ReplicatesWrites() const {
    const NetworkIdentity* identity = m_owner.netIdentity();
    return identity != nullptr && identity->isServer();
}

bool SyncVarBase::RunsHookOnWrite() const {
    const NetworkClient* client = NetworkClient::activeInstance();
    return ReplicatesWrites() && client != nullptr && client->sharesServerObjects();
}

} // namespace engine
