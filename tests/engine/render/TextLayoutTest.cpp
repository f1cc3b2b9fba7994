#include "engine/render/TextLayout.hpp"

#include "engine/render/DrawList.hpp"
#include "engine/render/Font.hpp"
#include "engine/render/FontLocator.hpp"
#include "engine/render/Texture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace engine {
namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_font) << "DejaVu Sans must be installed"; }

    float RightmostEdge(const TextLayout& layout, float belowY) const {
        float right = -1e9f;
        for (const auto& quad : layout.quads()) {
            if (quad.max.y <= belowY) {
                right = std::max(right, quad.max.x);
            }
        }
        return right;
    }

    std::shared_ptr<Font> m_font = Font::LoadFamily("DejaVu Sans", 32);
};

TEST_F(TextLayoutTest, FontconfigFindsDejaVuAndUnknownFamiliesStillGetAFont) {
    EXPECT_EQ(FindFontFile("DejaVu Sans").filename(), "DejaVuSans.ttf");
    EXPECT_TRUE(std::filesystem::is_regular_file(FindFontFile("No Such Family Anywhere")));
    const auto notAFont = std::filesystem::path(ZET_BINARY_DIR) / "render_not_a_font.ttf";
    std::ofstream(notAFont) << "plain text";
    EXPECT_FALSE(Font::Load(notAFont, 16));
}

TEST_F(TextLayoutTest, LatinAndCyrillicGlyphsAreRasterisedIntoTheAtlas) {
    const TextLayout layout(*m_font, "Zet \xD0\x96\xD0\xB8", {}); // "Zet Жи"
    ASSERT_EQ(layout.quads().size(), 5u) << "the space draws nothing";
    for (const auto& quad : layout.quads()) {
        EXPECT_GT(quad.max.x, quad.min.x);
        EXPECT_GT(quad.u1, quad.u0);
    }
    EXPECT_NE(m_font->GetGlyph(U'\u0416').atlasRect, m_font->GetGlyph(U'Z').atlasRect);
    // A code point the font lacks falls back to the replacement glyph instead of nothing.
    EXPECT_EQ(m_font->GetGlyph(U'\U000E0100').atlasRect, m_font->GetGlyph(U'\uFFFD').atlasRect);
}

TEST_F(TextLayoutTest, AnchorPlacesTheBoxAndAlignmentTheLines) {
    const TextLayout upperLeft(*m_font, "Wide line\nab", {});
    const Vector2 size = upperLeft.size();
    EXPECT_FLOAT_EQ(size.y, static_cast<float>(m_font->lineHeight() + m_font->height()));
    for (const auto& quad : upperLeft.quads()) {
        EXPECT_GE(quad.min.x, -1.0f);
        EXPECT_LE(quad.max.y, 0.0f);
    }

    TextStyle centred;
    centred.anchor = TextAnchor::MiddleCenter;
    const TextLayout middle(*m_font, "Wide line\nab", centred);
    EXPECT_NEAR(middle.quads().front().min.x, upperLeft.quads().front().min.x - size.x / 2.0f, 1e-3f);
    EXPECT_NEAR(middle.quads().front().max.y, upperLeft.quads().front().max.y + size.y / 2.0f, 1e-3f);

    TextStyle right;
    right.alignment = TextAlignment::Right;
    const TextLayout aligned(*m_font, "Wide line\nab", right);
    const float secondLineTop = -static_cast<float>(m_font->lineHeight());
    EXPECT_NEAR(RightmostEdge(aligned, secondLineTop), RightmostEdge(aligned, 0.0f), 3.0f)
        << "both lines end at the box's right edge";
}

TEST_F(TextLayoutTest, AppendsOneCommandOnTheFontAtlas) {
    const TextLayout layout(*m_font, "abc", {});
    DrawList list;
    layout.AppendTo(list, {}, Affine2D{}, {255, 0, 0, 255});
    int batches = 0;
    list.ForEachBatch({}, [&](const DrawBatch& batch) {
        ++batches;
        EXPECT_EQ(batch.texture, m_font->atlas().get());
        EXPECT_EQ(batch.indices.size(), 18u);
        EXPECT_EQ(batch.vertices.front().color, (Color32{255, 0, 0, 255}));
    });
    EXPECT_EQ(batches, 1);
}

} // namespace
} // namespace engine
