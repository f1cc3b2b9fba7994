#pragma once
// ReliableReceiver: the receiving half of a link's reliable, ordered byte stream. It keeps the bytes
// that follow on from what it has, keeps segments that come early (within the sender's window, a
// bounded number of them) until the gap before them is filled, ignores repeats, and tells the
// acknowledgement to send: how many bytes have come in order. The stream is a sequence of blocks,
// each a varint length and its bytes; complete blocks are handed out in order. A block longer than
// the limit is a protocol error: it could never be held.

#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace engine {

class ReliableReceiver {
public:
    // The largest block a peer may send (bytes).
    static constexpr std::size_t MAX_BLOCK = 1024 * 1024;

    void Receive(std::uint64_t start, std::span<const std::uint8_t> bytes);
    std::uint64_t received() const { return m_received; }
    // Something arrived since the last acknowledgement was sent (a repeat too: its answer may be lost).
    bool owesAcknowledgement() const { return m_owesAcknowledgement; }
    void AcknowledgementSent() { m_owesAcknowledgement = false; }

    enum class Next { Block, None, Malformed };
    // The next complete block into `block`.
    Next TakeBlock(std::vector<std::uint8_t>& block);

private:
    void Append(std::uint64_t start, std::span<const std::uint8_t> bytes);

    std::uint64_t m_received = 0;
    bool m_owesAcknowledgement = false;
    // Bytes received in order that are not yet part of a block handed out.
    std::vector<std::uint8_t> m_pending;
    // Segments past a gap, by offset.
    std::map<std::uint64_t, std::vector<std::uint8_t>> m_early;
};

} // namespace engine
