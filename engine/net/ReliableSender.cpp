/*
 * Cuts the queued bytes into segments, remembers when each was sent and times the answers.
 * m_buffer holds the bytes from m_base to end(), m_next divides sent from unsent, and m_inFlight
 * covers m_base to m_next without gaps. NextSegment adds to that list or renews an entry;
 * Acknowledge removes from its front and moves m_base with it.
 */
#include "engine/net/ReliableSender.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Before the first round trip is measured.
constexpr double INITIAL_TIMEOUT = 0.5;
// Acknowledgements ride on the peer's next packet, which may be a network tick away.
constexpr double MIN_TIMEOUT = 0.15;
constexpr double MAX_TIMEOUT = 2.0;
constexpr double MAX_BACKOFF = 8.0;
} // namespace

void ReliableSender::Queue(std::span<const std::uint8_t> bytes) {
    m_buffer.insert(m_buffer.end(), bytes.begin(), bytes.end());
}

double ReliableSender::retransmissionTimeout() const {
    // A round trip of 0.1 s with variation 0.05 gives 0.15 + 0.2 = 0.35 s, and 0.7 s after one
    // doubling. The upper limit comes after the back-off, so doubling cannot pass it.
    const double base =
        m_smoothedRoundTrip ? 1.5 * *m_smoothedRoundTrip + 4.0 * m_roundTripVariation : INITIAL_TIMEOUT;
    return std::min(MAX_TIMEOUT, std::max(MIN_TIMEOUT, base) * m_backoff);
}

ReliableSender::Segment ReliableSender::Bytes(std::uint64_t start, std::uint64_t count) const {
    return {start, std::span(m_buffer).subspan(static_cast<std::size_t>(start - m_base),
                                               static_cast<std::size_t>(count))};
}

std::optional<ReliableSender::Segment> ReliableSender::NextSegment(double now, std::size_t budget) {
    if (budget == 0) {
        return std::nullopt;
    }
    const double timeout = retransmissionTimeout();
    for (auto it = m_inFlight.begin(); it != m_inFlight.end(); ++it) {
        if (now - it->sentAt < timeout) {
            continue;
        }
        if (it == m_inFlight.begin()) {
            // The oldest is still missing: the way is slower than thought.
            m_backoff = std::min(MAX_BACKOFF, m_backoff * 2.0);
        }
        const std::uint64_t count = std::min<std::uint64_t>(budget, it->end - it->start);
        if (count < it->end - it->start) {
            // With a budget of 400, a segment of 1000 goes out as its first 400 bytes. The other
            // 600 become an entry with the old send time, so they fall due before the part just
            // sent. The insertion invalidates `it`, hence the step back from its result.
            it = m_inFlight.insert(std::next(it), {it->start + count, it->end, it->sentAt, it->resent}) - 1;
            it->end = it->start + count;
        }
        it->sentAt = now;
        it->resent = true;
        return Bytes(it->start, count);
    }
    const std::uint64_t inFlight = m_next - m_base;
    const std::uint64_t count =
        std::min<std::uint64_t>({budget, end() - m_next, inFlight < WINDOW ? WINDOW - inFlight : 0});
    if (count == 0) {
        return std::nullopt;
    }
    if (m_inFlight.empty()) {
        // Starts the stall clock afresh, so time spent idle does not count as waiting.
        m_waitingSince = now;
    }
    m_inFlight.push_back({m_next, m_next + count, now, false});
    m_next += count;
    return Bytes(m_next - count, count);
}

bool ReliableSender::Acknowledge(std::uint64_t received, double now) {
    if (received > m_next) {
        return false;
    }
    if (received <= m_base) {
        // An old or repeated acknowledgement leaves m_waitingSince alone, so a peer that only
        // repeats itself still counts as stalled.
        return true;
    }
    std::optional<InFlight> newest;
    while (!m_inFlight.empty() && m_inFlight.front().end <= received) {
        newest = m_inFlight.front();
        m_inFlight.pop_front();
    }
    if (!m_inFlight.empty() && m_inFlight.front().start < received) {
        // Keeps the front entry from starting before the new m_base, which Bytes subtracts from it
        // as an unsigned number.
        m_inFlight.front().start = received;
    }
    // Only a segment sent once tells the round trip: an answer to a resent one is ambiguous.
    if (newest && !newest->resent) {
        SampleRoundTrip(now - newest->sentAt);
    }
    m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<std::ptrdiff_t>(received - m_base));
    m_base = received;
    m_backoff = 1.0;
    m_waitingSince = now;
    return true;
}

void ReliableSender::SampleRoundTrip(double seconds) {
    if (!m_smoothedRoundTrip) {
        m_smoothedRoundTrip = seconds;
        m_roundTripVariation = seconds / 2.0;
        return;
    }
    // The variation needs the old average, so it is updated first. Average 0.1, variation 0.05 and
    // a sample of 0.2 give variation 0.0625, then average 0.1125.
    m_roundTripVariation = 0.75 * m_roundTripVariation + 0.25 * std::abs(*m_smoothedRoundTrip - seconds);
    m_smoothedRoundTrip = 0.875 * *m_smoothedRoundTrip + 0.125 * seconds;
}

double ReliableSender::stalledFor(double now) const {
    return m_inFlight.empty() ? 0.0 : now - m_waitingSince;
}

} // namespace engine
