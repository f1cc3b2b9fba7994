#pragma once
// Shuffling a list in place from the global random stream.
//
// The generated levels depend on the number and order of draws: a list of n elements takes
// exactly n - 1 draws, one per position from the back. Each element is swapped with one strictly
// before it, so every element leaves its place (the result is a single cycle).

#include "engine/core/Random.hpp"

#include <utility>
#include <vector>

class ListExtetions {
public:
    template <class T> static void Shuffle(std::vector<T>& list) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            --n;
            const int k = engine::Random::Range(0, n);
            std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }
};
