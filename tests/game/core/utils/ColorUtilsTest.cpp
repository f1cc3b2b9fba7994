/*
 * Checks that an integer, negative ones included, maps to a fully saturated opaque colour by its
 * hue.
 */
#include "game/core/utils/ColorUtils.hpp"

#include <gtest/gtest.h>

namespace {

TEST(ColorUtils, ConsecutiveIntegersStepTheHueBy27Of255) {
    struct Case {
        int i;
        engine::Color expected;
    };
    // Hues: 0, 27/255, the fraction of 270/255, and 1 - 27/255 for -1.
    const Case cases[]{
        {0, {1.0f, 0.0f, 0.0f, 1.0f}},
        {1, {1.0f, 0.635294f, 0.0f, 1.0f}},
        {10, {1.0f, 0.352941f, 0.0f, 1.0f}},
        {-1, {1.0f, 0.0f, 0.635294f, 1.0f}},
    };
    // For 1 the hue 27/255 times 6 gives green 0.635294; for 10 the fraction 15/255 times 6 gives
    // 0.352941.
    for (const Case& c : cases) {
        const engine::Color color = ColorUtils::IntToColor(c.i);
        EXPECT_NEAR(color.r, c.expected.r, 1e-4f) << c.i;
        EXPECT_NEAR(color.g, c.expected.g, 1e-4f) << c.i;
        EXPECT_NEAR(color.b, c.expected.b, 1e-4f) << c.i;
        EXPECT_EQ(color.a, 1.0f) << c.i;
    }
}

} // namespace
