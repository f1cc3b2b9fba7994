/*
 * Turns seconds into a signed 64-bit count of ticks and writes such a count as text. FromSeconds
 * rounds to the nearest tick and clamps at both ends of the range. ToString splits the unsigned
 * magnitude and puts the sign in front, leaving out days and fraction when they are zero.
 */
#include "game/core/bus/TimeSpan.hpp"

#include <cmath>
#include <cstdio>
#include <limits>

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // NaN compares false with both limits below and would reach the integer cast, which is
    // undefined for it.
    if (std::isnan(seconds)) {
        return TimeSpan();
    }
    constexpr auto lowest = std::numeric_limits<std::int64_t>::min();
    constexpr auto highest = std::numeric_limits<std::int64_t>::max();
    const double ticks = std::round(seconds * TICKS_PER_SECOND);
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    if (ticks >= static_cast<double>(highest)) {
        // As a double, 2^63 - 1 becomes 2^63, hence the >=: a count of exactly 2^63 ends here and
        // not in the cast.
        return TimeSpan(highest);
    }
    if (ticks <= static_cast<double>(lowest)) {
        return TimeSpan(lowest);
    }
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

std::string TimeSpan::ToString() const {
    // The magnitude as unsigned, so the most negative span has one too.
    const std::uint64_t magnitude =
        m_ticks < 0 ? 0 - static_cast<std::uint64_t>(m_ticks) : static_cast<std::uint64_t>(m_ticks);
    constexpr std::uint64_t perSecond = TICKS_PER_SECOND;
    const std::uint64_t totalSeconds = magnitude / perSecond;
    const std::uint64_t fraction = magnitude % perSecond;
    // For 90,061 seconds this gives 1 day, and the lines below 25 % 24 = 1 hour, 1501 % 60 = 1
    // minute and 1 second: "1.01:01:01".
    const std::uint64_t days = totalSeconds / 86'400;
    const auto hours = static_cast<unsigned>(totalSeconds / 3'600 % 24);
    const auto minutes = static_cast<unsigned>(totalSeconds / 60 % 60);
    const auto secs = static_cast<unsigned>(totalSeconds % 60);

    std::string text = m_ticks < 0 ? "-" : "";
    if (days > 0) {
        text += std::to_string(days) + ".";
    }
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02u:%02u:%02u", hours, minutes, secs);
    text += clock;
    if (fraction > 0) {
        char digits[16];
        // The zero padding keeps the digits in their decimal places, which holds as long as a
        // second has ten million ticks.
        std::snprintf(digits, sizeof digits, ".%07llu", static_cast<unsigned long long>(fraction));
        text += digits;
    }
    return text;
}
