#pragma once
// RemoteConnection: a link to a peer in another process, over ENet: on the server it stands for one
// client of the ENetServer, on a client for the server. Everything sent through it during a network
// tick goes out together at the tick, usually in one datagram: the reliable messages and calls as the
// next segment of the link's reliable stream, the unreliable ones beside it, and the acknowledgement
// of what the peer sent, so acknowledgements ride on data instead of datagrams of their own. Packets
// stay under the MTU, so ENet never fragments them. Times of received calls are turned from the
// peer's clock into this process's with the offset the packets' send times show.
//
// A link sends a packet at least four times a second even when it has nothing to say, so a peer that
// stays silent for the time-out is gone: the link fails and closes as lost, and so it does when its
// reliable data waits that long for an acknowledgement or its backlog outgrows what a peer could
// ever take.

#include "engine/net/MessageStreamReader.hpp"
#include "engine/net/MessageStreamWriter.hpp"
#include "engine/net/NetworkConnection.hpp"
#include "engine/net/ReliableReceiver.hpp"
#include "engine/net/ReliableSender.hpp"

#include <optional>
#include <vector>

namespace engine {

class ENetClient;
class ENetServer;

class RemoteConnection final : public NetworkConnection {
public:
    // `timeoutSeconds`: how long the peer may stay silent, or leave reliable data unacknowledged.
    RemoteConnection(ENetServer& server, std::uint32_t connectionId, double timeoutSeconds);
    RemoteConnection(ENetClient& client, double timeoutSeconds);

    std::string address() const override;
    void SendMessage(std::span<const std::uint8_t> message, NetChannel channel) override;
    void SendCall(const NetCall& call, NetChannel channel) override;
    void Flush() override;
    double lastFlushTime() const override { return m_lastFlush; }
    bool hasHeardSinceFlush() const override { return m_heardSinceFlush; }
    bool ReceivePacket(std::span<const std::uint8_t> packet) override;
    void Disconnect(DisconnectReason reason) override;

    // Local real time minus the peer's clock, in seconds, as the packets showed it so far.
    double clockOffset() const { return m_clockOffset.value_or(0.0); }

private:
    struct Unreliable {
        bool isCall;
        std::vector<std::uint8_t> message;
        NetCall call;
    };

    void SealBlock();
    std::vector<std::vector<std::uint8_t>> EncodeUnreliable(std::int64_t nowMs);
    void SendPacket(std::span<const std::uint8_t> packet);
    bool ReadItems(MessageStreamReader& reader, std::span<const std::uint8_t> items);
    void Fail();

    ENetServer* m_server = nullptr;
    ENetClient* m_client = nullptr;
    double m_timeout;
    MessageStreamWriter m_writer;
    // The reliable items of this tick, sealed into one block of the stream at the tick.
    NetWriter m_block;
    std::vector<Unreliable> m_unreliable;
    ReliableSender m_sender;
    ReliableReceiver m_receiver;
    MessageStreamReader m_reader;
    std::vector<std::uint8_t> m_receivedBlock;
    bool m_streamBroken = false;
    std::optional<double> m_clockOffset;
    // Local real time of the last packet that came and of the last that went.
    double m_lastHeard;
    double m_lastSent = 0.0;
    double m_lastFlush = 0.0;
    bool m_heardSinceFlush = false;
};

} // namespace engine
