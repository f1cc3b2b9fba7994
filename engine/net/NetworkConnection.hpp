#pragma once
// NetworkConnection: one end of a link between server and client, as the high-level layer sees it.
// Messages sent during a frame are batched per channel and go out together when the connection is
// flushed in the network-send phase. On the server a connection also carries what the server knows
// about that client: whether it is authenticated and ready for objects, its player object, the
// objects it owns and the objects it has been sent (it never gets a call for an object it lacks).

#include "engine/core/Ref.hpp"
#include "engine/net/MessageBatcher.hpp"
#include "engine/net/NetMessage.hpp"
#include "engine/net/TransportEvent.hpp"

#include <cstdint>
#include <set>
#include <span>
#include <string>

namespace engine {

class NetworkIdentity;

class NetworkConnection {
public:
    explicit NetworkConnection(std::uint32_t connectionId);
    virtual ~NetworkConnection() = default;
    NetworkConnection(const NetworkConnection&) = delete;
    NetworkConnection& operator=(const NetworkConnection&) = delete;

    std::uint32_t connectionId() const { return m_connectionId; }
    // "ip:port" of the peer, or "local" for the host's own client.
    virtual std::string address() const = 0;
    virtual bool isLocal() const { return false; }

    template <NetMessage T> void Send(const T& message, NetChannel channel = NetChannel::Reliable) {
        NetWriter writer;
        WriteMessage(writer, message);
        SendBytes(writer.bytes(), channel);
    }
    // One already encoded message (id and fields).
    void SendBytes(std::span<const std::uint8_t> message, NetChannel channel);
    // Hands the batched messages to the link.
    void Flush();
    // Ends the link; the peer is told the reason.
    virtual void Disconnect(DisconnectReason reason) = 0;

    bool isAuthenticated = false;
    bool isReady = false;
    // Server side: the player object of this client, if any.
    Ref<NetworkIdentity> identity;
    // Server side: net ids this client owns and net ids it has been sent.
    std::set<std::uint32_t> owned;
    std::set<std::uint32_t> observing;

    // Bytes and packets handed to the link so far, for the benchmark and diagnostics.
    std::uint64_t bytesSent = 0;
    std::uint64_t messagesSent = 0;

protected:
    virtual void SendPacket(NetChannel channel, std::span<const std::uint8_t> packet) = 0;

private:
    std::uint32_t m_connectionId;
    MessageBatcher m_reliable;
    MessageBatcher m_unreliable;
};

} // namespace engine
