#pragma once
// LocalConnection: the in-process link between the host's server and its own client. Each side's
// packets are queued for the other and read in the next network-receive phase, already serialised
// exactly as they would be for a remote peer, so the host's client takes the same paths as any other.

#include "engine/net/NetworkConnection.hpp"

#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class LocalConnection final : public NetworkConnection {
public:
    struct Packet {
        NetChannel channel;
        std::vector<std::uint8_t> bytes;
    };
    using Queue = std::deque<Packet>;

    // The server's end and the client's end of one link.
    static std::pair<std::unique_ptr<LocalConnection>, std::unique_ptr<LocalConnection>> CreatePair();

    std::string address() const override { return "local"; }
    bool isLocal() const override { return true; }
    // Marks the link closed; the other end reports it when it next receives.
    void Disconnect(DisconnectReason reason) override;
    bool isPeerClosed() const override { return m_state->closed; }
    void DeliverQueued(const Receiver& receive) override;

private:
    struct SharedState {
        Queue toServer;
        Queue toClient;
        bool closed = false;
    };
    LocalConnection(std::shared_ptr<SharedState> state, bool serverEnd);
    void SendPacket(NetChannel channel, std::span<const std::uint8_t> packet) override;

    std::shared_ptr<SharedState> m_state;
    bool m_serverEnd;
};

} // namespace engine
