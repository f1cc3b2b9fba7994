#pragma once
// ENetSlotGuard: keeps a server's transport slots free for players. ENet gives a slot to every
// connection request and holds it through the handshake, and through the farewell of a peer told to
// leave; a sender that never answers would hold it for ENet's whole time-out. The guard drops a
// connection whose handshake has not finished within the handshake time-out, lets a source address
// have one handshake under way at a time (its newest: a player behind the same address as a flood
// still gets in between the flood's requests), and drops a leaving peer that has not acknowledged
// its farewell within the same time-out. Checked every time the transport is serviced.

#include <cstdint>
#include <map>

struct _ENetHost;
struct _ENetPeer;

namespace engine {

class ENetSlotGuard {
public:
    void setTimeoutMs(std::uint32_t timeoutMs) { m_timeoutMs = timeoutMs; }
    // `peer` was told to leave; its slot is freed at the latest a time-out from now.
    void Leaving(_ENetPeer* peer);
    // Drops what has held a slot too long; `nowMs` is ENet's clock.
    void Check(_ENetHost* host, std::uint32_t nowMs);
    void Clear();

private:
    struct Held {
        std::uint32_t connectId;
        std::uint32_t sinceMs;
    };

    void CheckHandshakes(_ENetHost* host, std::uint32_t nowMs);
    void CheckLeaving(std::uint32_t nowMs);

    std::uint32_t m_timeoutMs = 2000;
    std::map<_ENetPeer*, Held> m_handshaking;
    std::map<_ENetPeer*, Held> m_leaving;
};

} // namespace engine
