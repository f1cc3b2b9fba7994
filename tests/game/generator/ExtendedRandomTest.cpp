/*
 * Checks the random helpers used for generation: weighted picks, points in a rectangle, inclusive
 * ranges and one-sided Gaussian values. ScriptedRandom places chosen values or raw words in the
 * shared engine::Random stream, and the helper called next consumes them in order.
 */
#include "game/generator/ExtendedRandom.hpp"

#include "engine/core/Random.hpp"
#include "tests/support/ScriptedRandom.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

TEST(ScriptedRandom, GivesTheScriptedDrawsInOrder) {
    ScriptedRandom::NextValues({0.0f, 1.0f, 0.5f, 0.25f});
    EXPECT_EQ(engine::Random::value(), 0.0f);
    EXPECT_EQ(engine::Random::value(), 1.0f);
    EXPECT_NEAR(engine::Random::value(), 0.5f, 1e-6f);
    EXPECT_NEAR(engine::Random::value(), 0.25f, 1e-6f);
}

TEST(ExtendedRandom, ModulatedRandomPicksByWeightAndNeverAZeroWeight) {
    struct Case {
        std::vector<float> weights;
        float draw;
        int expected;
    };
    // Weights {1, 1, 2} give running shares of 0.25, 0.5 and 1. The first share not below the draw
    // wins, so 0.5 still picks index 1; -1 means that nothing could be picked.
    const std::vector<Case> cases = {
        {{1, 1, 2}, 0.5f, 1},
        {{1, 1, 2}, 0.2f, 0},
        {{1, 1, 2}, 1.0f, 2},
        {{0, 0, 0}, 0.5f, -1}, // every share is not a number
        {{}, 0.5f, -1},
        // A draw of exactly 0 passes "r <= share" for a share of 0 too; such options are never picked.
        {{0, 1}, 0.0f, 1},
        {{0, 0, 3}, 0.0f, 2},
        {{2, 0}, 1.0f, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExtendedRandom::PickWeighted(c.draw, c.weights), c.expected) << "draw " << c.draw;
    }
}

TEST(ExtendedRandom, ModulatedRandomMakesExactlyOneDraw) {
    for (const std::vector<float>& weights : {std::vector<float>{0, 1}, std::vector<float>{}}) {
        ScriptedRandom::NextValues({0.0f});
        const engine::Random::State before = engine::Random::state();
        engine::Random::value();
        const engine::Random::State afterOne = engine::Random::state();
        // Rewinding lets ModulatedRandom see the same draw. An empty list has to use up its draw
        // too, or everything drawn afterwards would depend on whether the list had entries.
        engine::Random::setState(before);
        EXPECT_EQ(ExtendedRandom::ModulatedRandom(weights), weights.empty() ? -1 : 1);
        EXPECT_EQ(engine::Random::state(), afterOne);
    }
}

TEST(ExtendedRandom, RandomPositionDrawsXFirst) {
    ScriptedRandom::NextWords({3, 4});
    // 10 + 3 % 5 = 13 and 20 + 4 % 7 = 24; with y drawn first the result would be (14, 23).
    EXPECT_EQ(ExtendedRandom::RandomPositionsInRect({10, 20, 5, 7}), (IntVec2{13, 24}));
}

TEST(ExtendedRandom, RangeIncludesBothEnds) {
    engine::Random::InitState(7);
    bool sawLow = false;
    bool sawHigh = false;
    for (int i = 0; i < 100; ++i) {
        const int value = ExtendedRandom::Range(3, 4);
        ASSERT_TRUE(value == 3 || value == 4);
        sawLow = sawLow || value == 3;
        sawHigh = sawHigh || value == 4;
    }
    EXPECT_TRUE(sawLow && sawHigh);
}

TEST(ExtendedRandom, GaussianHelpersFoldToTheirSideAndAFirstDrawOfOneIsNotFinite) {
    engine::Random::InitState(99);
    for (int i = 0; i < 200; ++i) {
        EXPECT_LE(ExtendedRandom::RandomBefore(2.0f, 0.5f), 2.0f);
        EXPECT_GE(ExtendedRandom::RandomAfter(2.0f, 0.5f), 2.0f);
        EXPECT_GE(ExtendedRandom::GaussianValue(), 1.0f);
    }
    // value() can return 1 itself, so a caller that needs a finite number has to allow for this
    // case.
    ScriptedRandom::NextValues({1.0f, 0.3f});
    EXPECT_FALSE(std::isfinite(ExtendedRandom::GetGaussianValue(0.0f, 1.0f)));
}
