/*
 * Turns one tick's datagram into bytes and back. The flags byte is written first and tells Decode
 * which optional fields follow, so both methods must handle the fields in the same order. Decoded
 * spans view the received bytes, which must outlive the packet.
 */
#include "engine/net/TickPacket.hpp"

#include "engine/net/NetReader.hpp"
#include "engine/net/NetWriter.hpp"

namespace engine {
namespace {
constexpr std::uint8_t ACKNOWLEDGEMENT = 1;
constexpr std::uint8_t UNRELIABLE = 2;
constexpr std::uint8_t SEGMENT = 4;
} // namespace

std::vector<std::uint8_t> TickPacket::Encode() const {
    NetWriter writer;
    // An acknowledgement and a segment without unreliable items give 1 | 4 = 5. A segment counts
    // by its start being set, so a start of 0 is still sent.
    writer.WriteByte(static_cast<std::uint8_t>((acknowledgement ? ACKNOWLEDGEMENT : 0) |
                                               (!unreliable.empty() ? UNRELIABLE : 0) |
                                               (segmentStart ? SEGMENT : 0)));
    writer.WriteVarUInt(sendTimeMs);
    if (acknowledgement) {
        writer.WriteVarUInt(*acknowledgement);
    }
    if (!unreliable.empty()) {
        writer.WriteBlock(unreliable);
    }
    if (segmentStart) {
        writer.WriteVarUInt(*segmentStart);
        writer.WriteBytes(segment);
    }
    return {writer.bytes().begin(), writer.bytes().end()};
}

std::optional<TickPacket> TickPacket::Decode(std::span<const std::uint8_t> bytes) {
    NetReader reader(bytes);
    const std::uint8_t flags = reader.ReadByte();
    if ((flags & ~(ACKNOWLEDGEMENT | UNRELIABLE | SEGMENT)) != 0) {
        return std::nullopt;
    }
    TickPacket packet;
    packet.sendTimeMs = reader.ReadVarUInt();
    if ((flags & ACKNOWLEDGEMENT) != 0) {
        packet.acknowledgement = reader.ReadVarUInt();
    }
    if ((flags & UNRELIABLE) != 0) {
        packet.unreliable = reader.ReadBlock();
    }
    if ((flags & SEGMENT) != 0) {
        packet.segmentStart = reader.ReadVarUInt();
        // The segment has no length of its own, so it has to stay the last field.
        packet.segment = reader.ReadBytes(reader.remaining());
    }
    // One check covers the reads above: a packet cut short fails, and so do bytes left over.
    if (reader.hasFailed() || !reader.isAtEnd()) {
        return std::nullopt;
    }
    return packet;
}

} // namespace engine
