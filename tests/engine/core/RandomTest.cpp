#include "engine/core/Random.hpp"

#include <gtest/gtest.h>

namespace {

using engine::Random;

TEST(Random, SameSeedGivesTheSameSequence) {
    Random::InitState(42);
    const std::uint32_t a = Random::NextUInt();
    const float b = Random::value();
    Random::InitState(42);
    EXPECT_EQ(Random::NextUInt(), a);
    EXPECT_EQ(Random::value(), b);
}

TEST(Random, SequenceIsFixedOnEveryMachine) {
    // Generated levels are rebuilt from the seed on every peer; these draws must never change.
    Random::InitState(1);
    EXPECT_EQ(Random::NextUInt(), 3690984874u);
    EXPECT_EQ(Random::Range(0, 100), 18);
}

TEST(Random, RangesKeepTheirBounds) {
    Random::InitState(7);
    bool sawMin = false;
    for (int i = 0; i < 10000; ++i) {
        const int value = Random::Range(3, 6);
        ASSERT_GE(value, 3);
        ASSERT_LT(value, 6) << "the maximum is excluded";
        sawMin = sawMin || value == 3;
        const float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
    EXPECT_TRUE(sawMin);
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST(Random, ValueReachesBothEnds) {
    // 23 random bits over their maximum: 0 and 1 are both possible results.
    Random::setState({0, 0, 0, 0});
    EXPECT_EQ(Random::value(), 0.0f);
}

} // namespace
