#pragma once
// The one global random stream (xorshift128). Deterministic on every machine: the same seed gives
// the same sequence of draws everywhere, which generated levels rely on.

#include <cstdint>

namespace engine {

class Random {
public:
    struct State {
        std::uint32_t s0, s1, s2, s3;
        bool operator==(const State&) const = default;
    };

    static void InitState(int seed);
    static State state();
    static void setState(State state);

    // A float in [0, 1]; both ends can occur.
    static float value();
    // An integer in [min, max): max is excluded; min when max <= min.
    static int Range(int min, int max);
    // A float in [min, max]; both ends can occur.
    static float Range(float min, float max);

    // The raw 32-bit draw the others are built on.
    static std::uint32_t NextUInt();
};

} // namespace engine
