#pragma once
// TickPacket: one datagram of a link, sent at a network tick: when it was sent on the sender's clock,
// the acknowledgement of the peer's reliable stream when one is owed, the unreliable items of the tick
// and a segment of the sender's reliable stream, each only when there is one. Its byte form:
//
//   flags (bit 0 acknowledgement, bit 1 unreliable items, bit 2 segment; the others zero)
//   varint   send time, milliseconds on the sender's clock
//   [varint  acknowledgement: reliable bytes received in order]
//   [varint  length, unreliable items]
//   [varint  segment start, then the segment's bytes to the end of the packet]

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

struct TickPacket {
    // What a packet may carry in all, so it fits a typical 1 280-byte path MTU with the UDP, IP and
    // ENet headers and is never split into fragments.
    static constexpr std::size_t LIMIT = 1200;
    // Header bytes a packet needs at most besides its unreliable items and segment bytes.
    static constexpr std::size_t HEADER_MAX = 1 + 10 + 10 + 5 + 10;

    std::uint64_t sendTimeMs = 0;
    std::optional<std::uint64_t> acknowledgement;
    std::span<const std::uint8_t> unreliable;
    std::optional<std::uint64_t> segmentStart;
    std::span<const std::uint8_t> segment;

    std::vector<std::uint8_t> Encode() const;
    // None when the bytes are not a packet; the spans point into `bytes`.
    static std::optional<TickPacket> Decode(std::span<const std::uint8_t> bytes);
};

} // namespace engine
