/*
 * Keeps an object's ordered list of networked behaviours and everything that depends on that
 * order. The order fixed by CollectBehaviours gives each behaviour both its component index and
 * its bit in the state mask, so SerializeState on one peer and DeserializeState on another agree
 * only if both collected the same behaviours in the same order. Authority changes on the server
 * update the owner pointer, the connection's owned ids and, where the client observes the object,
 * the client itself. On destruction the identity reports to whichever side it is spawned on.
 */
#include "engine/net/NetworkIdentity.hpp"

#include "engine/core/Assert.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/net/NetworkBehaviour.hpp"
#include "engine/net/NetworkClient.hpp"
#include "engine/net/NetworkMessages.hpp"
#include "engine/net/NetworkServer.hpp"
#include "engine/net/NetworkSystem.hpp"

namespace engine {

const std::string& NetworkIdentity::templateName() const {
    return gameObject().templateName();
}

void NetworkIdentity::CollectBehaviours() {
    m_behaviours = gameObject().GetComponentsInChildren<NetworkBehaviour>(true);
    // The state mask is one 64-bit integer with a bit for each behaviour, so a 65th would have no
    // bit.
    ZET_ASSERT(m_behaviours.size() <= 64, "A networked object may carry at most 64 networked behaviours");
    for (std::size_t i = 0; i < m_behaviours.size(); ++i) {
        m_behaviours[i]->m_componentIndex = static_cast<std::uint32_t>(i);
    }
}

void NetworkIdentity::ForEachBehaviour(const std::function<void(NetworkBehaviour&)>& notify) const {
    for (NetworkBehaviour* behaviour : m_behaviours) {
        notify(*behaviour);
    }
}

bool NetworkIdentity::AssignClientAuthority(ConnectionToClient& connection) {
    if (!m_isServer) {
        Log::Error("AssignClientAuthority can only be called on the server for spawned objects", *this);
        return false;
    }
    if (m_owner == &connection) {
        return true;
    }
    if (m_owner != nullptr) {
        Log::Error("AssignClientAuthority for " + gameObject().name() +
                       " already has an owner. Use RemoveClientAuthority() first",
                   *this);
        return false;
    }
    m_owner = &connection;
    connection.AddOwned(m_netId);
    // A client that has not been sent the object yet learns of its ownership from isOwner in the
    // spawn message instead.
    if (connection.isObserving(m_netId)) {
        connection.Send(ChangeOwnerMessage{m_netId, true, connection.identity() == this});
    }
    return true;
}

void NetworkIdentity::RemoveClientAuthority() {
    if (!m_isServer || m_owner == nullptr) {
        return;
    }
    if (m_owner->identity() == this) {
        Log::Error("RemoveClientAuthority cannot remove authority for a player object", *this);
        return;
    }
    ConnectionToClient& previous = *std::exchange(m_owner, nullptr);
    previous.RemoveOwned(m_netId);
    if (previous.isObserving(m_netId)) {
        previous.Send(ChangeOwnerMessage{m_netId, false, false});
    }
}

void NetworkIdentity::SerializeState(NetWriter& writer, bool initialState) const {
    std::uint64_t mask = 0;
    for (std::size_t i = 0; i < m_behaviours.size(); ++i) {
        // With behaviours 0 and 2 of three dirty, a partial update writes mask 5 and then two
        // blocks; an initial one writes mask 7 and three blocks.
        if (initialState || m_behaviours[i]->dirtyBits() != 0) {
            mask |= std::uint64_t{1} << i;
        }
    }
    writer.WriteVarUInt(mask);
    for (std::size_t i = 0; i < m_behaviours.size(); ++i) {
        if ((mask >> i) & 1) {
            NetWriter state;
            m_behaviours[i]->OnSerialize(state, initialState);
            writer.WriteBlock(state.bytes());
        }
    }
}

bool NetworkIdentity::hasChangedState() const {
    for (const NetworkBehaviour* behaviour : m_behaviours) {
        if (behaviour->dirtyBits() != 0) {
            return true;
        }
    }
    return false;
}

void NetworkIdentity::ClearChangedState() {
    ForEachBehaviour([](NetworkBehaviour& behaviour) { behaviour.ClearDirtyBits(); });
}

bool NetworkIdentity::DeserializeState(std::span<const std::uint8_t> state, bool initialState) {
    NetReader reader(state);
    const std::uint64_t mask = reader.ReadVarUInt();
    // Shifting by 64 is undefined, so the test for bits beyond the last behaviour is left out at a
    // full 64, where every bit has a behaviour. With three behaviours, a mask of 8 is refused.
    if (reader.hasFailed() || (m_behaviours.size() < 64 && (mask >> m_behaviours.size()) != 0)) {
        return false;
    }
    for (std::size_t i = 0; i < m_behaviours.size(); ++i) {
        if (((mask >> i) & 1) == 0) {
            continue;
        }
        const auto block = reader.ReadBlock();
        NetReader behaviourState(block);
        // Behaviours are applied one after another, so those before a failed one keep their new
        // state.
        if (reader.hasFailed() || !m_behaviours[i]->OnDeserialize(behaviourState, initialState)) {
            return false;
        }
    }
    // Bytes left over after the last block named by the mask also make the state malformed.
    return reader.isAtEnd();
}

double NetworkIdentity::timelineDelay() const {
    double delay = 0.0;
    for (const NetworkBehaviour* behaviour : m_behaviours) {
        delay = std::max(delay, behaviour->timelineDelay());
    }
    return delay;
}

NetworkIdentity* NetworkIdentity::Find(std::uint32_t netId) {
    NetworkSystem* system = NetworkSystem::Find();
    if (system == nullptr) {
        return nullptr;
    }
    if (system->server().isActive()) {
        return system->server().FindSpawned(netId);
    }
    return system->client().FindSpawned(netId);
}

void NetworkIdentity::OnDestroy() {
    NetworkSystem* system = NetworkSystem::Find();
    if (system == nullptr) {
        return;
    }
    // The two flags are independent, so an identity with both set reports to both sides.
    if (m_isServer) {
        system->server().OnIdentityDestroyed(*this);
    }
    if (m_isClient) {
        system->client().OnIdentityDestroyed(*this);
    }
}

} // namespace engine
