#pragma once
// A signed length of time counted in ticks of 100 nanoseconds, the unit the level statistics
// carry (for instance the "Time" figure of a finished level).

#include <compare>
#include <cstdint>
#include <string>

class TimeSpan {
public:
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;

    constexpr TimeSpan() = default;
    explicit constexpr TimeSpan(std::int64_t ticks) : m_ticks(ticks) {}

    // Rounded to the nearest tick; a value beyond the range saturates and NaN gives zero.
    static TimeSpan FromSeconds(double seconds);

    constexpr std::int64_t Ticks() const { return m_ticks; }
    constexpr double TotalSeconds() const { return static_cast<double>(m_ticks) / TICKS_PER_SECOND; }

    // The standard text "[-][d.]hh:mm:ss[.fffffff]": days only when there are any, the seven-digit
    // fraction only when it is not zero ("00:01:05", "1.02:03:04.5000000").
    std::string ToString() const;

    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t m_ticks = 0;
};
