/*
 * Tests the lens effect first as geometry, where the area left alone and the strips that change
 * must split the frame exactly, then as pixels, by running small drawn frames through it. Through
 * hands back a changed copy, so the drawn frame stays available for comparison. Settings are
 * written in the order aberration in pixels of a 720-line frame, vignette strength, vignette
 * softness.
 */
#include "engine/render/LensEffect.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

// The right and bottom edges are excluded, so a 320-wide rectangle at 0 holds x from 0 to 319 and
// rectangles that merely touch share no pixel.
bool Inside(const PixelRect& rect, int x, int y) {
    return x >= rect.x && y >= rect.y && x < rect.x + rect.width && y < rect.y + rect.height;
}

TEST(LensEffect, TheUntouchedMiddleShrinksAsEitherEffectGrows) {
    const PixelRect whole{0, 0, 320, 180};
    EXPECT_EQ(LensEffect::UntouchedArea({}, 320, 180), whole) << "nothing to do";
    const PixelRect faint = LensEffect::UntouchedArea({0.0f, 0.3f, 0.25f}, 320, 180);
    const PixelRect soft = LensEffect::UntouchedArea({0.0f, 0.3f, 0.75f}, 320, 180);
    const PixelRect both = LensEffect::UntouchedArea({24.0f, 0.3f, 0.25f}, 320, 180);
    EXPECT_LT(soft.width, faint.width) << "a softer vignette starts nearer the middle";
    EXPECT_LT(both.width, faint.width);
    for (const PixelRect& rect : {faint, soft, both}) {
        EXPECT_GT(rect.width, 0);
        EXPECT_EQ(rect.x + rect.width / 2, 160) << "centred";
        EXPECT_EQ(rect.y + rect.height / 2, 90);
    }
}

// The frame seen through the lens, changed in place.
Image Through(const LensEffect::Settings& settings, Image frame) {
    LensEffect lens;
    lens.Apply(settings, FramePixels::Of(frame));
    return frame;
}

TEST(LensEffect, TheChangedStripsAreEverythingButTheUntouchedMiddle) {
    const LensEffect::Settings settings{24.0f, 0.3f, 0.25f};
    const PixelRect middle = LensEffect::UntouchedArea(settings, 320, 180);
    const auto strips = LensEffect::ChangedAreas(settings, 320, 180);
    for (int y = 0; y < 180; ++y) {
        for (int x = 0; x < 320; ++x) {
            const auto covering =
                std::ranges::count_if(strips, [x, y](const PixelRect& strip) { return Inside(strip, x, y); });
            // A count of 2 would mean overlapping strips that change a pixel twice, and 0 outside
            // the middle a gap that is never changed.
            ASSERT_EQ(covering, Inside(middle, x, y) ? 0 : 1) << x << ", " << y;
        }
    }
    EXPECT_TRUE(std::ranges::all_of(LensEffect::ChangedAreas({}, 320, 180), &PixelRect::empty));
}

TEST(LensEffect, VignetteDarkensTowardsTheCornersAndLeavesTheMiddleAlone) {
    const Image grey(320, 180, {200, 200, 200, 255});
    const LensEffect::Settings settings{0.0f, 1.0f, 0.5f};
    const Image target = Through(settings, grey);

    const PixelRect untouched = LensEffect::UntouchedArea(settings, 320, 180);
    for (int y = 0; y < 180; ++y) {
        for (int x = 0; x < 320; ++x) {
            if (Inside(untouched, x, y)) {
                ASSERT_EQ(target.At(x, y), grey.At(x, y))
                    << "the untouched middle really is untouched at " << x << ", " << y;
            }
        }
    }
    EXPECT_LT(target.At(0, 0).r, 10) << "a full-strength vignette blackens the corners";
    EXPECT_LT(target.At(0, 90).r, 160) << "the edges darken";
    EXPECT_GT(target.At(0, 90).r, 60) << "less than the corners";
    int previous = 255;
    // Seventeen samples run from the centre (160, 90) through (80, 45) at step 8 to the corner (0,
    // 0). Equal neighbours are allowed because the first samples lie in the untouched middle.
    for (int step = 0; step <= 16; ++step) {
        const Color32 pixel = target.At(160 - step * 10, 90 - (step * 90) / 16);
        EXPECT_LE(pixel.r, previous) << "darker and darker along the diagonal, step " << step;
        // With aberration at 0 the channels are not shifted, so grey has to stay grey.
        EXPECT_EQ(pixel.r, pixel.b);
        previous = pixel.r;
    }
}

TEST(LensEffect, AberrationPullsRedInwardsAndBlueOutwardsMoreTowardsTheEdges) {
    Image frame(320, 180, {0, 0, 0, 255});
    const auto bar = [&frame](int left, int right) {
        for (int y = 0; y < 180; ++y) {
            for (int x = left; x < right; ++x) {
                frame.Set(x, y, {255, 255, 255, 255});
            }
        }
    };
    bar(158, 162);
    // The right edge is excluded, so the last white column is 309.
    bar(290, 310);
    // 48 pixels of a 720-line frame are 12 here at the corners; on the middle row the shift is 2 pixels
    // at x = 288 and 4 at x = 311, and 5 pixels across at x = 286 near the top.
    const Image target = Through({48.0f, 0.0f, 0.5f}, frame);

    const Color32 white{255, 255, 255, 255};
    const Color32 black{0, 0, 0, 255};
    EXPECT_EQ(target.At(160, 90), white) << "the middle keeps its colours";
    // Red is taken from further out: 288 + 2 = 290 is the bar's first column. Green at 288 and
    // blue at 286 are still black.
    EXPECT_EQ(target.At(288, 90), (Color32{255, 0, 0, 255})) << "red comes in from the edge side";
    // Blue is taken from further in: 311 - 4 = 307 is white, while green at 311 and red at 315 are
    // past the bar.
    EXPECT_EQ(target.At(311, 90), (Color32{0, 0, 255, 255})) << "blue goes out";
    EXPECT_EQ(target.At(300, 90), white) << "the bar's middle stays white";
    EXPECT_EQ(target.At(284, 90), black);
    EXPECT_EQ(target.At(316, 90), black);
    EXPECT_EQ(target.At(286, 90), black);
    // Here red comes from 286 + 5 = 291, inside the bar; on the middle row the smaller shift still
    // falls short of 290.
    EXPECT_EQ(target.At(286, 5), (Color32{255, 0, 0, 255})) << "nearer the corner the split is wider";
}

} // namespace
} // namespace engine
