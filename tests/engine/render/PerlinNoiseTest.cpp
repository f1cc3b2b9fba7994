/*
 * Samples PerlinNoise::Noise over a grid and along a line to check its range, repeatability, value
 * at whole coordinates, smoothness, and that swapping the two coordinates changes the result.
 */
#include "engine/render/PerlinNoise.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

TEST(PerlinNoise, StaysWithinZeroToOneUsesMostOfItAndRepeatsExactly) {
    // Each extreme starts at the opposite end of the range, so samples can only pull the two
    // apart.
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 400; ++i) {
        for (int j = 0; j < 400; ++j) {
            // x runs from -30 to about 39, so cells on both sides of zero are sampled.
            const float x = static_cast<float>(i) * 0.173f - 30.0f;
            const float y = static_cast<float>(j) * 0.219f + 11.0f;
            const float value = PerlinNoise::Noise(x, y);
            ASSERT_GE(value, 0.0f);
            ASSERT_LE(value, 1.0f);
            ASSERT_EQ(value, PerlinNoise::Noise(x, y));
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
    }
    EXPECT_LT(lowest, 0.15f);
    EXPECT_GT(highest, 0.85f);
    EXPECT_EQ(PerlinNoise::Noise(3.0f, -7.0f), 0.5f) << "whole coordinates sit on the lattice";
}

TEST(PerlinNoise, ChangesSmoothlyAndDiffersAlongEachAxis) {
    float largestStep = 0.0f;
    for (int i = 0; i < 1000; ++i) {
        const float t = static_cast<float>(i) * 0.01f;
        // Samples lie 0.01 apart over t from 0 to 10, so the limit of 0.05 allows an average slope
        // of 5 between neighbours.
        largestStep = std::max(largestStep,
                               std::abs(PerlinNoise::Noise(t + 0.01f, 0.5f) - PerlinNoise::Noise(t, 0.5f)));
    }
    EXPECT_LT(largestStep, 0.05f) << "a camera shake sampled each frame must not jump";
    // Camera shake samples (u * 0.5, u) and (u, u * 0.5) for its two axes: they must not move together.
    EXPECT_NE(PerlinNoise::Noise(0.35f, 0.7f), PerlinNoise::Noise(0.7f, 0.35f));
}

} // namespace
} // namespace engine
