/*
 * Keeps four 32-bit words of generator state in one function-local static and derives floats and
 * ranged integers from its raw draws. A float or a non-empty integer range uses up exactly one
 * draw, so an added or removed call shifts the results of those after it.
 */
#include "engine/core/Random.hpp"

namespace engine {

namespace {

Random::State& current() {
    static Random::State state{};
    static bool seeded = false;
    if (!seeded) {
        seeded = true;
        state = {0x075BCD15u, 0x159A55E5u, 0x1F123BB5u, 0x05491333u};
    }
    return state;
}

} // namespace

void Random::InitState(int seed) {
    // Each word is derived from the one before with the Mersenne Twister's initialisation step.
    State& s = current();
    s.s0 = static_cast<std::uint32_t>(seed);
    // The added 1 keeps the state from being all zero, which would give zeros for ever: seed 0
    // yields the words 0, 1, 1812433254 and so on.
    s.s1 = s.s0 * 1812433253u + 1u;
    s.s2 = s.s1 * 1812433253u + 1u;
    s.s3 = s.s2 * 1812433253u + 1u;
}

Random::State Random::state() {
    return current();
}

void Random::setState(State state) {
    current() = state;
}

std::uint32_t Random::NextUInt() {
    State& s = current();
    std::uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
    return s.s3;
}

float Random::value() {
    constexpr std::uint32_t mask = 0x7FFFFFu;
    return static_cast<float>(NextUInt() & mask) / static_cast<float>(mask);
}

int Random::Range(int min, int max) {
    if (max <= min) {
        // An empty range takes no draw, so the stream stays where it was.
        return min;
    }
    // Widened to 64 bits because max - min can overflow an int: from -2147483648 to 2147483647 the
    // span is 4294967295, which still fits the unsigned word.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + NextUInt() % span);
}

float Random::Range(float min, float max) {
    const float t = value();
    return min * (1.0f - t) + max * t;
}

} // namespace engine
