#pragma once
// NetworkConnection: one end of a link between server and client, as the high-level layer sees it.
// Messages sent during a frame are batched per channel and go out together when the connection is
// flushed in the network-send phase. What the server knows about the client at the other end is
// kept apart, in its ConnectionToClient.

#include "engine/net/MessageBatcher.hpp"
#include "engine/net/NetMessage.hpp"
#include "engine/net/TransportEvent.hpp"

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace engine {

class NetworkConnection {
public:
    // Takes one received packet; false stops the delivery of the rest.
    using Receiver = std::function<bool(std::span<const std::uint8_t> packet)>;

    explicit NetworkConnection(std::uint32_t connectionId);
    virtual ~NetworkConnection() = default;
    NetworkConnection(const NetworkConnection&) = delete;
    NetworkConnection& operator=(const NetworkConnection&) = delete;

    std::uint32_t connectionId() const { return m_connectionId; }
    // "ip:port" of the peer, "server" on a remote client, or "local" for the host's own link.
    virtual std::string address() const = 0;
    virtual bool isLocal() const { return false; }
    // Accepted: the server accepted the client, or the client was welcomed by the server.
    bool isAuthenticated() const { return m_authenticated; }
    void setAuthenticated(bool authenticated) { m_authenticated = authenticated; }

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

    // Hands `receive` the packets that arrived on this link outside the transport's events; a link in
    // this process keeps them until the other side's next network-receive phase.
    virtual void DeliverQueued(const Receiver& /*receive*/) {}
    // The other end closed a link that reports no transport events.
    virtual bool isPeerClosed() const { return false; }

    // Bytes and packets handed to the link so far, for the benchmark and diagnostics.
    std::uint64_t bytesSent = 0;
    std::uint64_t messagesSent = 0;

protected:
    virtual void SendPacket(NetChannel channel, std::span<const std::uint8_t> packet) = 0;

private:
    std::uint32_t m_connectionId;
    bool m_authenticated = false;
    MessageBatcher m_reliable;
    MessageBatcher m_unreliable;
};

} // namespace engine
