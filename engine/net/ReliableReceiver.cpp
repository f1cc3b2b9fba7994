/*
 * Turns segments that come late, early or twice into one unbroken run of bytes, then cuts that run
 * into blocks. Append alone moves m_received forward; TakeBlock eats from the front of m_pending
 * and leaves that count as it is, so an acknowledgement covers bytes that arrived, not blocks
 * handed out. After a Receive, TakeBlock is to be called until it stops returning Block, as one
 * segment can complete several.
 */
#include "engine/net/ReliableReceiver.hpp"

#include "engine/net/ReliableSender.hpp"

namespace engine {
namespace {
// Early segments kept at most; with the window's bound on their offsets this bounds their memory.
constexpr std::size_t MAX_EARLY = 64;
// A segment longer than a packet can carry did not come from a sender of ours.
constexpr std::size_t MAX_EARLY_SEGMENT = 4096;
} // namespace

void ReliableReceiver::Append(std::uint64_t start, std::span<const std::uint8_t> bytes) {
    if (start > m_received || start + bytes.size() <= m_received) {
        return;
    }
    // Cuts off the part already held: with m_received at 100, a segment of 90 to 120 adds its last
    // 20 bytes.
    const auto fresh = bytes.subspan(static_cast<std::size_t>(m_received - start));
    m_pending.insert(m_pending.end(), fresh.begin(), fresh.end());
    m_received += fresh.size();
}

void ReliableReceiver::Receive(std::uint64_t start, std::span<const std::uint8_t> bytes) {
    m_owesAcknowledgement = true;
    if (start > m_received) {
        const bool keep = start - m_received < ReliableSender::WINDOW && bytes.size() <= MAX_EARLY_SEGMENT &&
                          m_early.size() < MAX_EARLY;
        if (keep) {
            m_early.try_emplace(start, bytes.begin(), bytes.end());
        }
        return;
    }
    Append(start, bytes);
    // One filled gap can free several early segments, lowest offset first. A segment covered
    // meanwhile is erased too; Append adds nothing for it.
    while (!m_early.empty() && m_early.begin()->first <= m_received) {
        Append(m_early.begin()->first, m_early.begin()->second);
        m_early.erase(m_early.begin());
    }
}

ReliableReceiver::Next ReliableReceiver::TakeBlock(std::vector<std::uint8_t>& block) {
    std::uint64_t length = 0;
    std::size_t header = 0;
    // Seven bits a byte, low bits first: AC 02 is 44 + (2 << 7) = 300. A fourth byte that still
    // asks for more is malformed. Nothing is erased before the block is whole, so after None the
    // header is simply read again.
    for (int shift = 0;; shift += 7) {
        if (header == m_pending.size()) {
            return Next::None;
        }
        const std::uint8_t byte = m_pending[header++];
        length |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) {
            break;
        }
        if (shift >= 21) {
            return Next::Malformed;
        }
    }
    if (length > MAX_BLOCK) {
        return Next::Malformed;
    }
    if (m_pending.size() - header < length) {
        return Next::None;
    }
    const auto begin = m_pending.begin() + static_cast<std::ptrdiff_t>(header);
    block.assign(begin, begin + static_cast<std::ptrdiff_t>(length));
    m_pending.erase(m_pending.begin(), begin + static_cast<std::ptrdiff_t>(length));
    return Next::Block;
}

} // namespace engine
