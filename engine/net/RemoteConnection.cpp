/*
 * Packs the messages and calls of one link into packets and unpacks those of the peer. Reliable
 * items gather in m_block, which SealBlock moves into the sender's byte stream; unreliable ones
 * wait in m_unreliable until Flush encodes them. Flush also judges whether the link is still alive
 * and sends acknowledgements, so it has to run regularly even with nothing queued. ReceivePacket
 * goes the other way: clock offset, acknowledgement, reliable blocks, then the unreliable part.
 */
#include "engine/net/RemoteConnection.hpp"

#include "engine/core/Time.hpp"
#include "engine/net/ENetClient.hpp"
#include "engine/net/ENetServer.hpp"
#include "engine/net/TickPacket.hpp"

namespace engine {
namespace {

// A block grows to about this before a new one starts, well under what a receiver takes.
constexpr std::size_t BLOCK_TARGET = 16 * 1024;
// More unacknowledged reliable bytes than this and the peer is not keeping up: the link fails.
constexpr std::size_t MAX_BACKLOG = 4 * 1024 * 1024;
// Weight of a new clock-offset sample; smooths out the jitter of arrival times.
constexpr double OFFSET_SMOOTHING = 0.1;
// The most an item adds to an unreliable part besides its arguments or message.
constexpr std::size_t ITEM_OVERHEAD = 1 + 5 + 4 + 5 + 5 + 10 + 5;
// Segments smaller than this wait for a packet of their own.
constexpr std::size_t MIN_SEGMENT = 64;
// A link with nothing to send still sends a packet this often (seconds), to show it is alive.
constexpr double KEEP_ALIVE = 0.25;

std::int64_t NowMs() {
    return message_stream::ToMilliseconds(Time::unscaledTimeAsDouble());
}

} // namespace

// A link has either m_server or m_client, and the methods below choose by testing m_server.
// m_lastHeard starts at the present time, so a peer that has not spoken yet gets the full
// time-out.
RemoteConnection::RemoteConnection(ENetServer& server, std::uint32_t connectionId, double timeoutSeconds)
    : NetworkConnection(connectionId), m_server(&server), m_timeout(timeoutSeconds),
      m_lastHeard(Time::unscaledTimeAsDouble()) {}

RemoteConnection::RemoteConnection(ENetClient& client, double timeoutSeconds)
    : NetworkConnection(1), m_client(&client), m_timeout(timeoutSeconds),
      m_lastHeard(Time::unscaledTimeAsDouble()) {}

std::string RemoteConnection::address() const {
    return m_server != nullptr ? m_server->peerAddress(connectionId()) : std::string("server");
}

void RemoteConnection::SendMessage(std::span<const std::uint8_t> message, NetChannel channel) {
    ++messagesSent;
    if (channel == NetChannel::Unreliable) {
        // Copied, because the item waits for the next Flush and the caller's bytes may be gone by
        // then.
        m_unreliable.push_back({false, {message.begin(), message.end()}, {}});
        return;
    }
    m_writer.WriteMessage(m_block, message);
    // Tested after writing, so a block can pass the target by part of its last item; items are not
    // split between blocks.
    if (m_block.size() >= BLOCK_TARGET) {
        SealBlock();
    }
}

void RemoteConnection::SendCall(const NetCall& call, NetChannel channel) {
    ++messagesSent;
    if (channel == NetChannel::Unreliable) {
        // Defined in the reliable stream, so that once it has arrived the unreliable parts can name the
        // call by its slot.
        m_writer.DefineSlot(m_block, call.functionHash);
        m_unreliable.push_back({true, {}, call});
        return;
    }
    m_writer.WriteCall(m_block, call);
    if (m_block.size() >= BLOCK_TARGET) {
        SealBlock();
    }
}

// Frames the gathered items with their length and queues them. SealDefinitions needs the stream's
// end after the queueing: a slot defined in this block may be used once the peer has acknowledged
// up to there. Leaving early on an empty block keeps Flush from queueing an empty frame each time.
void RemoteConnection::SealBlock() {
    if (m_block.size() == 0) {
        return;
    }
    NetWriter framed;
    framed.WriteBlock(m_block.bytes());
    m_sender.Queue(framed.bytes());
    m_writer.SealDefinitions(m_sender.end());
    m_block.Clear();
}

// Spreads the waiting items over parts, at most one to a packet. Each part gets a writer of its
// own, so it can be read even when the packets around it are lost. An item too big to share a part
// goes alone, and is not split.
std::vector<std::vector<std::uint8_t>> RemoteConnection::EncodeUnreliable(std::int64_t nowMs) {
    std::vector<std::vector<std::uint8_t>> parts;
    const std::size_t budget = TickPacket::LIMIT - TickPacket::HEADER_MAX;
    const auto known = [this](std::uint32_t hash) {
        return m_writer.SlotKnownAt(hash, m_sender.acknowledged());
    };
    std::optional<MessageStreamWriter> writer;
    NetWriter part;
    for (const Unreliable& item : m_unreliable) {
        const std::size_t size =
            ITEM_OVERHEAD + (item.isCall ? item.call.arguments.size() : item.message.size());
        if (!writer || (part.size() > 0 && part.size() + size > budget)) {
            if (part.size() > 0) {
                parts.emplace_back(part.bytes().begin(), part.bytes().end());
                part.Clear();
            }
            writer.emplace(nowMs, known);
        }
        if (item.isCall) {
            writer->WriteCall(part, item.call);
        } else {
            writer->WriteMessage(part, item.message);
        }
    }
    if (part.size() > 0) {
        parts.emplace_back(part.bytes().begin(), part.bytes().end());
    }
    m_unreliable.clear();
    return parts;
}

void RemoteConnection::Flush() {
    if (!isOpen()) {
        return;
    }
    SealBlock();
    const double now = Time::unscaledTimeAsDouble();
    m_lastFlush = now;
    m_heardSinceFlush = false;
    // Three ways to fail: nothing heard for the time-out; packets arriving, but no acknowledgement
    // that moves on; or too much queued and not acknowledged.
    if (now - m_lastHeard > m_timeout || m_sender.stalledFor(now) > m_timeout ||
        m_sender.backlog() > MAX_BACKLOG) {
        Fail();
        return;
    }
    const std::int64_t nowMs = NowMs();
    const std::vector<std::vector<std::uint8_t>> parts = EncodeUnreliable(nowMs);
    std::size_t nextPart = 0;
    // Sends packets until one would be empty. An unreliable part has first claim on the room, and
    // a reliable segment takes what is left. The loop ends because parts run out, the owed
    // acknowledgement is cleared by the first packet, and the window limits new segments. `now`
    // stays fixed, so a segment sent in this loop does not fall due again within it.
    for (;;) {
        TickPacket packet;
        packet.sendTimeMs = static_cast<std::uint64_t>(std::max<std::int64_t>(nowMs, 0));
        if (m_receiver.owesAcknowledgement()) {
            packet.acknowledgement = m_receiver.received();
        }
        std::size_t room = TickPacket::LIMIT - TickPacket::HEADER_MAX;
        if (nextPart < parts.size()) {
            packet.unreliable = parts[nextPart++];
            room -= std::min(room, packet.unreliable.size());
        }
        if (room >= MIN_SEGMENT) {
            if (const auto segment = m_sender.NextSegment(now, room)) {
                packet.segmentStart = segment->start;
                packet.segment = segment->bytes;
            }
        }
        const bool keepAlive = now - m_lastSent >= KEEP_ALIVE;
        if (!packet.acknowledgement && packet.unreliable.empty() && !packet.segmentStart && !keepAlive) {
            return;
        }
        m_lastSent = now;
        SendPacket(packet.Encode());
        m_receiver.AcknowledgementSent();
    }
}

void RemoteConnection::SendPacket(std::span<const std::uint8_t> packet) {
    bytesSent += packet.size();
    if (m_server != nullptr) {
        m_server->Send(connectionId(), packet);
    } else {
        m_client->Send(packet);
    }
}

// False means that the peer broke the protocol: an undecodable packet, an acknowledgement of bytes
// never sent, or items that cannot be read. A closed connection ignores the packet and returns
// true.
bool RemoteConnection::ReceivePacket(std::span<const std::uint8_t> bytes) {
    if (!isOpen()) {
        return true;
    }
    const auto packet = TickPacket::Decode(bytes);
    if (!packet || m_streamBroken) {
        return false;
    }
    const double now = Time::unscaledTimeAsDouble();
    m_lastHeard = now;
    m_heardSinceFlush = true;
    // The sample is the difference of the two clocks plus the travel time. A packet stamped 5000
    // ms that arrives at 7.25 s gives 2.25; an offset of 2.05 then moves a tenth of the way, to
    // 2.07. The first sample is taken whole.
    const double sample = now - static_cast<double>(packet->sendTimeMs) / 1000.0;
    m_clockOffset = m_clockOffset ? *m_clockOffset + (sample - *m_clockOffset) * OFFSET_SMOOTHING : sample;
    if (packet->acknowledgement && !m_sender.Acknowledge(*packet->acknowledgement, now)) {
        return false;
    }
    if (packet->segmentStart) {
        m_receiver.Receive(*packet->segmentStart, packet->segment);
        for (;;) {
            const ReliableReceiver::Next next = m_receiver.TakeBlock(m_receivedBlock);
            if (next == ReliableReceiver::Next::None) {
                break;
            }
            // Nothing after a broken block can be read: the stream is lost for good.
            if (next == ReliableReceiver::Next::Malformed || !ReadItems(m_reader, m_receivedBlock)) {
                m_streamBroken = true;
                return false;
            }
            // Delivering an item can close the connection; the blocks and the unreliable part
            // still left are then dropped.
            if (!isOpen()) {
                return true;
            }
        }
    }
    if (!packet->unreliable.empty()) {
        // The packet's send time is the same base time that EncodeUnreliable gave the part's
        // writer. m_reader is passed along for the slots defined in the reliable stream.
        MessageStreamReader part(static_cast<std::int64_t>(packet->sendTimeMs), m_reader);
        return ReadItems(part, packet->unreliable);
    }
    return true;
}

bool RemoteConnection::ReadItems(MessageStreamReader& reader, std::span<const std::uint8_t> items) {
    return reader.Read(items,
                       {[this](std::span<const std::uint8_t> message) { return DeliverMessage(message); },
                        [this](NetCall&& call) {
                            // Moves the time of the call from the peer's clock to ours.
                            // ReceivePacket has updated the offset by then, so even the first
                            // packet has one.
                            call.time += clockOffset();
                            return DeliverCall(call);
                        }});
}

// Unlike Disconnect, this sends nothing more: Flush itself calls it, and flushing here would come
// straight back.
void RemoteConnection::Fail() {
    MarkClosed(DisconnectReason::Lost);
    if (m_server != nullptr) {
        m_server->Disconnect(connectionId(), DisconnectReason::Lost);
    } else {
        m_client->Disconnect();
    }
}

void RemoteConnection::Disconnect(DisconnectReason reason) {
    if (!isOpen()) {
        return;
    }
    // Must come before MarkClosed, since Flush does nothing on a closed connection and the last
    // queued items would stay behind.
    Flush();
    MarkClosed(reason);
    if (m_server != nullptr) {
        m_server->Disconnect(connectionId(), reason);
    } else {
        // The last packet goes out before the farewell, which drops whatever still waits.
        m_client->Flush();
        m_client->Disconnect();
    }
}

} // namespace engine
