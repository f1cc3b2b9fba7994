/*
 * Polls the event log, read afresh from its start each time, until the server's start shows up in
 * it or the polls run out.
 */
#include "tests/support/WaitUntilHosting.hpp"

#include <fstream>
#include <string>

#include <unistd.h>

namespace {

constexpr useconds_t POLL_MICROSECONDS = 50'000;
constexpr useconds_t FIRST_FRAMES_MICROSECONDS = 500'000;

bool HasStartedItsServer(const std::filesystem::path& events) {
    // A log not yet created reads as having no lines, so the caller simply polls again.
    std::ifstream in(events);
    for (std::string line; std::getline(in, line);) {
        if (line.find("\"event\":\"server_started\"") != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace

bool WaitUntilHosting(const std::filesystem::path& events, double seconds) {
    // 60 seconds make 1200 polls; less than 0.05 makes none.
    const int polls = static_cast<int>(seconds * 1'000'000.0 / POLL_MICROSECONDS);
    for (int poll = 0; poll < polls; ++poll) {
        if (HasStartedItsServer(events)) {
            ::usleep(FIRST_FRAMES_MICROSECONDS);
            return true;
        }
        ::usleep(POLL_MICROSECONDS);
    }
    return false;
}
