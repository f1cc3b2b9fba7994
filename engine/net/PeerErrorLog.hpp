#pragma once
// PeerErrorLog: the error lines about one peer, kept to a few a second. The first lines of each second
// are written as they come; the rest are counted and summed up in one line once the second is over,
// so a peer that sends garbage as fast as it can costs the log a handful of lines a second, not one
// line a packet.

#include <string>

namespace engine {

class PeerErrorLog {
public:
    static constexpr int LINES_PER_SECOND = 5;

    // `subject` names the peer in the summary: "connection 3 (127.0.0.1:5000)".
    explicit PeerErrorLog(std::string subject) : m_subject(std::move(subject)) {}

    // `now`: real time in seconds.
    void Error(const std::string& line, double now);
    // Writes the summary of a second that is over; called every frame.
    void Flush(double now);
    // Writes the summary of the lines held so far, when the peer is gone.
    void Finish();
    // Lines counted but not written so far in this second.
    int held() const { return m_held; }

private:
    std::string m_subject;
    double m_windowStart = -1.0;
    int m_written = 0;
    int m_held = 0;
};

} // namespace engine
