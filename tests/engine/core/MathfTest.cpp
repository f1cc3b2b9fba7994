/*
 * Checks the rounding, smoothing and sign helpers against values worked out by hand.
 */
#include "engine/core/Mathf.hpp"

#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(Mathf, RoundToIntRoundsHalvesToEven) {
    // 2.5 and 3.5 are exact in binary, so they are true ties; rounding halves up would give 3
    // here.
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_EQ(Mathf::RoundToInt(-2.5f), -2);
    EXPECT_EQ(Mathf::RoundToInt(2.6f), 3);
}

TEST(Mathf, SmoothDampApproachesWithoutOvershooting) {
    // The caller keeps the velocity between steps; resetting it would restart the motion. 200
    // steps of 0.02 s make 4 s, or 40 smoothing times.
    float velocity = 0.0f;
    float value = 0.0f;
    for (int i = 0; i < 200; ++i) {
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.1f, 0.02f);
        ASSERT_LE(value, 10.0f);
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
}

TEST(Mathf, SmoothDampFirstStepMatchesTheFormula) {
    // omega = 20, x = 0.4: k = 1 / (1 + 0.4 + 0.48*0.16 + 0.235*0.064); change = -10; t = -4.
    float velocity = 0.0f;
    const float result = Mathf::SmoothDamp(0.0f, 10.0f, velocity, 0.1f, 0.02f);
    const float k = 1.0f / (1.0f + 0.4f + 0.48f * 0.16f + 0.235f * 0.064f);
    // k is about 0.6703, so the value is 10 - 14 * 0.6703 = 0.616 and the velocity 80 * 0.6703 =
    // 53.6.
    EXPECT_NEAR(result, 10.0f + (-10.0f - 4.0f) * k, 1e-4f);
    EXPECT_NEAR(velocity, (0.0f + 20.0f * 4.0f) * k, 1e-3f);
}

TEST(Mathf, SignTreatsZeroAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.5f), -1.0f);
}

} // namespace
