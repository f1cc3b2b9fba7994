#pragma once
// NetworkConnection: one end of a link between server and client, as the high-level layer sees it: it
// sends typed messages and remote calls on the reliable, ordered channel or the unreliable one, and
// hands what arrives to the receivers its owner set. A link over the network sends what was sent
// through it at the next network tick (RemoteConnection); the host's link to its own client hands it
// over within the frame (LocalConnection). What the server knows about the client at the other end
// is kept apart, in its ConnectionToClient.

#include "engine/net/NetCall.hpp"
#include "engine/net/NetMessage.hpp"
#include "engine/net/TransportEvent.hpp"

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace engine {

class NetworkConnection {
public:
    struct Receivers {
        std::function<void(std::span<const std::uint8_t> message)> message;
        std::function<void(const NetCall& call)> call;
    };

    explicit NetworkConnection(std::uint32_t connectionId) : m_connectionId(connectionId) {}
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
    // Where received messages and calls go; set by the owner before anything can arrive.
    void setReceivers(Receivers receivers) { m_receivers = std::move(receivers); }

    template <NetMessage T> void Send(const T& message, NetChannel channel = NetChannel::Reliable) {
        NetWriter writer;
        WriteMessage(writer, message);
        SendMessage(writer.bytes(), channel);
    }
    // One already encoded message (id and fields).
    virtual void SendMessage(std::span<const std::uint8_t> message, NetChannel channel) = 0;
    virtual void SendCall(const NetCall& call, NetChannel channel) = 0;
    // A network tick: what was sent since the last one goes out.
    virtual void Flush() {}
    // Local real time of the last Flush, and whether a packet has come from the peer since.
    virtual double lastFlushTime() const { return 0.0; }
    virtual bool hasHeardSinceFlush() const { return false; }
    // The host's link hands over what was sent through it; a link over the network delivers what it
    // receives as its packets arrive.
    virtual void DeliverPending() {}
    // A packet from the transport; false when it is malformed.
    virtual bool ReceivePacket(std::span<const std::uint8_t> /*packet*/) { return false; }
    // Ends the link; the peer is told the reason.
    virtual void Disconnect(DisconnectReason reason) = 0;
    // Neither end has closed the link, and it has not failed.
    virtual bool isOpen() const { return !m_closed; }
    // Why the link closed.
    virtual DisconnectReason closeReason() const { return m_closeReason; }

    // Messages and calls sent, and bytes handed to the transport, for benchmarks and diagnostics.
    std::uint64_t messagesSent = 0;
    std::uint64_t bytesSent = 0;

protected:
    // Hand what arrived to the owner; false once the link is closed, so delivery stops.
    bool DeliverMessage(std::span<const std::uint8_t> message);
    bool DeliverCall(const NetCall& call);
    void MarkClosed(DisconnectReason reason);
    const Receivers& receivers() const { return m_receivers; }

private:
    std::uint32_t m_connectionId;
    bool m_authenticated = false;
    bool m_closed = false;
    DisconnectReason m_closeReason = DisconnectReason::Closed;
    Receivers m_receivers;
};

} // namespace engine
