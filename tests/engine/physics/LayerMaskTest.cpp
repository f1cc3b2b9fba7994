/*
 * Checks how layer names turn into layer numbers and bit masks, and what unknown names and numbers
 * give.
 */
#include "engine/physics/LayerMask.hpp"
#include "engine/core/CaptureLogSink.hpp"

#include <gtest/gtest.h>

namespace {

using engine::LayerMask;

TEST(LayerMask, NamesMapToLayersAndMasks) {
    LayerMask::SetLayerName(8, "Ground");
    LayerMask::SetLayerName(11, "Player");
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Ground"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::LayerToName(11), "Player");
    // 32 is one past the last bit of a 32-bit mask and gives an empty name.
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    // One bit for each layer: 256 + 2048 = 2304.
    EXPECT_EQ(LayerMask::GetMask("Ground", "Player"), (1 << 8) | (1 << 11));
    EXPECT_TRUE(LayerMask(LayerMask::GetMask("Player")).Contains(11));
    EXPECT_FALSE(LayerMask(LayerMask::GetMask("Player")).Contains(8));
}

TEST(LayerMask, UnknownNameIsSkippedWithAWarning) {
    const engine::CaptureLogSink::Scope capture;
    LayerMask::SetLayerName(8, "Ground");
    // The misspelt name adds no bit, so the mask keeps the 256 of "Ground".
    EXPECT_EQ(LayerMask::GetMask("Ground", "Grond"), 1 << 8);
    EXPECT_TRUE(capture->Contains(engine::LogLevel::Warning, "'Grond'"));
}

} // namespace
