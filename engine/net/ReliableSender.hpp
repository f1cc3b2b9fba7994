#pragma once
// ReliableSender: the sending half of a link's reliable, ordered byte stream. Bytes are numbered from
// 0 as they are queued; each packet carries a segment of them, and the peer acknowledges, in the
// packets it sends anyway, how many it has received in order. A segment not acknowledged within the
// retransmission time-out (one and a half round trips and some slack, doubling while nothing gets
// through) is sent again as it was, before anything new; the peer keeps segments that come early, so
// one lost segment costs one resend. At most a window of bytes is in flight.

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class ReliableSender {
public:
    struct Segment {
        std::uint64_t start = 0;
        std::span<const std::uint8_t> bytes;
    };

    // Bytes sent and not yet acknowledged at most; the receiver keeps early segments within it.
    static constexpr std::size_t WINDOW = 64 * 1024;

    void Queue(std::span<const std::uint8_t> bytes);
    // Offset just past the last byte queued.
    std::uint64_t end() const { return m_base + m_buffer.size(); }
    std::uint64_t acknowledged() const { return m_base; }
    // Bytes queued and not yet acknowledged.
    std::size_t backlog() const { return m_buffer.size(); }

    // The next segment of at most `budget` bytes to send at `now` (seconds), or none when nothing is
    // due. The bytes stay valid until the next Queue or acknowledgement.
    std::optional<Segment> NextSegment(double now, std::size_t budget);
    // The peer has every byte before `received`. False when it acknowledges bytes never sent.
    bool Acknowledge(std::uint64_t received, double now);
    // Seconds that sent bytes have waited for an acknowledgement that moves on; 0 when none wait.
    double stalledFor(double now) const;
    double retransmissionTimeout() const;

private:
    struct InFlight {
        std::uint64_t start;
        std::uint64_t end;
        double sentAt;
        bool resent;
    };

    Segment Bytes(std::uint64_t start, std::uint64_t count) const;
    void SampleRoundTrip(double seconds);

    std::uint64_t m_base = 0;
    std::vector<std::uint8_t> m_buffer;
    // Offset of the first byte never sent.
    std::uint64_t m_next = 0;
    // Sent and not yet acknowledged, by offset.
    std::deque<InFlight> m_inFlight;
    double m_waitingSince = 0.0;
    std::optional<double> m_smoothedRoundTrip;
    double m_roundTripVariation = 0.0;
    double m_backoff = 1.0;
};

} // namespace engine
