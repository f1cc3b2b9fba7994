/*
 * Checks an in-place shuffle that moves every element, using the engine's seeded random numbers to
 * make its draws repeatable.
 */
#include "game/core/utils/ListExtetions.hpp"

#include "engine/core/Random.hpp"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

TEST(ListExtetions, TwoElementsAlwaysSwap) {
    for (int seed = 0; seed < 20; ++seed) {
        engine::Random::InitState(seed);
        // With two elements the single draw is Range(0, 1), whose upper end is excluded, so it
        // gives 0 and the swap is certain.
        std::vector<int> list{1, 2};
        ListExtetions::Shuffle(list);
        EXPECT_EQ(list, (std::vector<int>{2, 1})) << "seed " << seed;
    }
}

TEST(ListExtetions, ShortListsStayAsTheyAreAndDrawNothing) {
    engine::Random::InitState(7);
    const engine::Random::State before = engine::Random::state();
    std::vector<int> empty;
    std::vector<int> single{5};
    ListExtetions::Shuffle(empty);
    ListExtetions::Shuffle(single);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(single, std::vector<int>{5});
    EXPECT_EQ(engine::Random::state(), before);
}

TEST(ListExtetions, DrawsOncePerPositionFromTheBackAndMovesEveryElement) {
    constexpr int count = 12;
    engine::Random::InitState(2024);
    std::vector<int> expected(count);
    std::iota(expected.begin(), expected.end(), 0);
    // Repeats the expected algorithm by hand: position n swaps with an index from 0 to n - 1,
    // never with itself, which is why no element can stay in place.
    for (int n = count - 1; n > 0; --n) {
        std::swap(expected[static_cast<std::size_t>(engine::Random::Range(0, n))],
                  expected[static_cast<std::size_t>(n)]);
    }
    const engine::Random::State afterDraws = engine::Random::state();

    // The same seed again, so Shuffle draws the same numbers as the loop above.
    engine::Random::InitState(2024);
    std::vector<int> list(count);
    std::iota(list.begin(), list.end(), 0);
    ListExtetions::Shuffle(list);

    EXPECT_EQ(list, expected);
    EXPECT_EQ(engine::Random::state(), afterDraws) << "count - 1 draws, no more";
    // Following the permutation from 0 visits every element before coming back: one single cycle.
    int steps = 0;
    // Reads the list as "go from i to list[i]"; a shorter cycle would return to 0 before 12 steps.
    int at = 0;
    do {
        at = list[static_cast<std::size_t>(at)];
        ++steps;
    } while (at != 0);
    EXPECT_EQ(steps, count);
}

} // namespace
