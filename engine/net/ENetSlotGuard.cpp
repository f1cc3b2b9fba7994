/*
 * Scans ENet's peer slots and resets those held too long, using start times remembered from one
 * check to the next. Check first rebuilds the handshake record from the host's peers, then walks
 * the peers noted by Leaving. Both records pair a peer pointer with its connectID, because ENet
 * reuses peer structures for later connections. Times must all come from ENet's clock.
 */
#include "engine/net/ENetSlotGuard.hpp"

#include <enet/enet.h>

namespace engine {
namespace {

// Milliseconds from `since` to `now` on ENet's wrapping 32-bit clock.
std::uint32_t Elapsed(std::uint32_t nowMs, std::uint32_t sinceMs) {
    // Unsigned subtraction survives the wrap: from 0xFFFFFFF0 to 0x10 gives 32 ms. A start later
    // than now would come out huge and count as expired.
    return nowMs - sinceMs;
}

bool IsHandshaking(const ENetPeer& peer) {
    return peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT ||
           peer.state == ENET_PEER_STATE_CONNECTION_PENDING ||
           peer.state == ENET_PEER_STATE_CONNECTION_SUCCEEDED;
}

} // namespace

void ENetSlotGuard::Leaving(ENetPeer* peer) {
    m_leaving.insert_or_assign(peer, Held{peer->connectID, enet_time_get()});
}

void ENetSlotGuard::Clear() {
    m_handshaking.clear();
    m_leaving.clear();
}

void ENetSlotGuard::Check(ENetHost* host, std::uint32_t nowMs) {
    CheckHandshakes(host, nowMs);
    CheckLeaving(nowMs);
}

void ENetSlotGuard::CheckHandshakes(ENetHost* host, std::uint32_t nowMs) {
    // Built afresh, so a peer that is no longer handshaking drops out of the record.
    std::map<ENetPeer*, Held> handshaking;
    // The newest handshake of each source address.
    std::map<std::uint32_t, ENetPeer*> newest;
    for (ENetPeer* peer = host->peers; peer < host->peers + host->peerCount; ++peer) {
        if (!IsHandshaking(*peer)) {
            continue;
        }
        const auto known = m_handshaking.find(peer);
        // A different connectID means the slot was reused, so its time starts again.
        const bool same = known != m_handshaking.end() && known->second.connectId == peer->connectID;
        const Held held = same ? known->second : Held{peer->connectID, nowMs};
        if (Elapsed(nowMs, held.sinceMs) >= m_timeoutMs) {
            enet_peer_reset(peer);
            continue;
        }
        handshaking.emplace(peer, held);
        ENetPeer*& first = newest[peer->address.host];
        // On equal ages the later slot wins.
        if (first == nullptr ||
            Elapsed(nowMs, held.sinceMs) <= Elapsed(nowMs, handshaking.at(first).sinceMs)) {
            first = peer;
        }
    }
    // Needs a second pass, since the newest handshake of an address may sit in a later slot.
    for (auto it = handshaking.begin(); it != handshaking.end();) {
        if (newest.at(it->first->address.host) != it->first) {
            enet_peer_reset(it->first);
            it = handshaking.erase(it);
        } else {
            ++it;
        }
    }
    m_handshaking = std::move(handshaking);
}

void ENetSlotGuard::CheckLeaving(std::uint32_t nowMs) {
    for (auto it = m_leaving.begin(); it != m_leaving.end();) {
        ENetPeer* peer = it->first;
        // With a changed connectID the slot belongs to another connection, which a reset would
        // wrongly drop.
        const bool gone =
            peer->state == ENET_PEER_STATE_DISCONNECTED || peer->connectID != it->second.connectId;
        if (gone) {
            it = m_leaving.erase(it);
        } else if (Elapsed(nowMs, it->second.sinceMs) >= m_timeoutMs) {
            enet_peer_reset(peer);
            it = m_leaving.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
