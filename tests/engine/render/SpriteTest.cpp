/*
 * Checks that sprites load by name from the baked art, and how rectangle, pivot and pixels per
 * unit decide their size and bounds.
 */
#include "engine/render/Sprite.hpp"

#include "engine/core/CaptureLogSink.hpp"
#include "engine/render/Texture.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Sprite, BakedArtLoadsByNameAndSharesItsTexture) {
    const auto square = Sprite::Load("debug/white_square");
    ASSERT_TRUE(square) << "the baked placeholder art must exist: build engine_render_debug_art";
    EXPECT_EQ(square->rect(), (PixelRect{0, 0, 64, 64}));
    // 64 pixels come out as 0.64 units, so the default is 100 pixels per unit.
    EXPECT_FLOAT_EQ(square->size().x, 0.64f);
    EXPECT_EQ(square->texture()->pixels().At(10, 10), (Color32{255, 255, 255, 255}));

    // Another pivot and scale still share the texture. With pivot {0, 0} the bounds start at the
    // origin, and 64 pixels at 64 per unit make one unit.
    const auto again = Sprite::Load("debug/white_square", {0, 0}, 64.0f);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->texture(), square->texture());
    EXPECT_EQ(again->localBounds().min, (Vector2{0, 0}));
    EXPECT_EQ(again->localBounds().max, (Vector2{1, 1}));

    const auto circle = Sprite::Load("debug/circle");
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle->texture()->pixels().At(1, 1).a, 0) << "outside the circle is transparent";
    EXPECT_EQ(circle->texture()->pixels().At(32, 32).a, 255);
}

TEST(Sprite, NamesOutsideTheBakedFolderOrMissingFilesGiveNone) {
    const CaptureLogSink::Scope capture;
    for (const char* name :
         {"../debug/white_square", "/etc/passwd", "debug/../../secret", "", "debug/nothing_here"}) {
        EXPECT_FALSE(Sprite::Load(name)) << name;
    }
    // Five rejected names must give five errors in total, the empty name included.
    EXPECT_EQ(capture->Count(LogLevel::Error), 5);
}

TEST(Sprite, RectIsCutToTheTextureAndPixelsPerUnitMustBePositive) {
    const auto texture = Texture::Create(Image(32, 16));
    const CaptureLogSink::Scope capture;
    // From x 24 a texture 32 wide has 8 columns left, and from y 8 a height of 16 has 8 rows left,
    // so 20 by 20 is cut to 8 by 8.
    const Sprite sprite("part", texture, {24, 8, 20, 20}, {0.5f, 0.5f}, 0.0f);
    EXPECT_EQ(sprite.rect(), (PixelRect{24, 8, 8, 8}));
    EXPECT_FLOAT_EQ(sprite.pixelsPerUnit(), Sprite::DEFAULT_PIXELS_PER_UNIT);
    EXPECT_TRUE(capture->Contains(LogLevel::Error, "pixels per unit"));
}

} // namespace
} // namespace engine
