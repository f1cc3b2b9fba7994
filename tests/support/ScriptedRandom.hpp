#pragma once
// Puts the global random stream in the state whose next draws are chosen by the test: up to four
// value() results in [0, 1] (each rounded to the stream's 23-bit grid, so 0 and 1 are exact) or raw
// words, then whatever the stream gives. The state is found by running the stream's xorshift steps backwards.

#include "engine/core/Random.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>

class ScriptedRandom {
public:
    static void NextValues(std::initializer_list<float> values) {
        std::array<std::uint32_t, 4> words{};
        std::size_t count = 0;
        for (const float value : values) {
            words[count++] = static_cast<std::uint32_t>(std::lround(value * static_cast<float>(MASK)));
        }
        Script(words, count);
    }
    // Up to four raw 32-bit draws, as integer ranges read them (min + word % span).
    static void NextWords(std::initializer_list<std::uint32_t> values) {
        std::array<std::uint32_t, 4> words{};
        std::size_t count = 0;
        for (const std::uint32_t value : values) {
            words[count++] = value;
        }
        Script(words, count);
    }

    // How many raw draws lead from one state to the other (at most `limit`; -1 beyond).
    static int DrawsBetween(engine::Random::State from, engine::Random::State to, int limit = 10000) {
        const engine::Random::State saved = engine::Random::state();
        engine::Random::setState(from);
        int draws = 0;
        while (engine::Random::state() != to && draws <= limit) {
            engine::Random::NextUInt();
            ++draws;
        }
        engine::Random::setState(saved);
        return draws > limit ? -1 : draws;
    }

private:
    static constexpr std::uint32_t MASK = 0x7FFFFFu;

    static void Script(std::array<std::uint32_t, 4> words, std::size_t count) {
        // Draws beyond the scripted ones come from an ordinary state.
        engine::Random::InitState(12345);
        for (std::size_t i = count; i < words.size(); ++i) {
            words[i] = engine::Random::NextUInt();
        }
        engine::Random::setState(StateFor(words));
    }

    // Inverse of t ^ (t >> 8).
    static std::uint32_t UndoRight8(std::uint32_t y) {
        std::uint32_t x = y;
        for (int i = 0; i < 4; ++i) {
            x = y ^ (x >> 8);
        }
        return x;
    }
    // Inverse of s ^ (s << 11).
    static std::uint32_t UndoLeft11(std::uint32_t y) {
        std::uint32_t x = y;
        for (int i = 0; i < 3; ++i) {
            x = y ^ (x << 11);
        }
        return x;
    }
    // The word w with which the output after `previous` is `next`: next = previous ^ (previous >> 19) ^
    // g(f(w)).
    static std::uint32_t WordFor(std::uint32_t previous, std::uint32_t next) {
        return UndoLeft11(UndoRight8(next ^ previous ^ (previous >> 19)));
    }

    static engine::Random::State StateFor(const std::array<std::uint32_t, 4>& o) {
        engine::Random::State state{};
        state.s1 = WordFor(o[0], o[1]);
        state.s2 = WordFor(o[1], o[2]);
        state.s3 = WordFor(o[2], o[3]);
        state.s0 = WordFor(state.s3, o[0]);
        return state;
    }
};
