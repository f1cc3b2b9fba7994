/*
 * Error calls Flush before it counts, so a window that is over is summed up and closed before the
 * new line uses its quota.
 */
#include "engine/net/PeerErrorLog.hpp"

#include "engine/core/Log.hpp"

namespace engine {

void PeerErrorLog::Error(const std::string& line, double now) {
    Flush(now);
    if (m_windowStart < 0.0) {
        m_windowStart = now;
    }
    if (m_written < LINES_PER_SECOND) {
        ++m_written;
        Log::Error(line);
    } else {
        ++m_held;
    }
}

void PeerErrorLog::Flush(double now) {
    if (m_windowStart < 0.0 || now - m_windowStart < 1.0) {
        return;
    }
    Finish();
    // -1 means no open window; the next Error starts one at its own time.
    m_windowStart = -1.0;
    m_written = 0;
}

void PeerErrorLog::Finish() {
    if (m_held > 0) {
        Log::Error(std::to_string(m_held) + " more error lines about " + m_subject + " in the last second");
        m_held = 0;
    }
}

} // namespace engine
