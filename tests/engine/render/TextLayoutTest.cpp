/*
 * Follows text from a font family name to draw commands. A family is resolved to a font file, the
 * font rasterises glyphs into its atlas, a layout turns a string into quads, and AppendTo puts
 * those quads into a draw list with atlas coordinates. With the default style the text starts at y
 * 0 and runs down into negative y. Most expected positions are derived from the font's own
 * metrics, but DejaVu Sans has to be installed.
 */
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
    // m_font is loaded by its member initialiser, before SetUp runs. A fatal failure here skips
    // the test body, so the tests may dereference m_font without checking it.
    void SetUp() override { ASSERT_TRUE(m_font) << "DejaVu Sans must be installed"; }

    // Gives the largest right edge among quads whose top is at or below belowY. A limit of 0 takes
    // in the whole text, while minus one line height leaves the second line. If no quad matches,
    // the result is -1e9.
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
    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before Font::Load opens it.
    std::ofstream(notAFont) << "plain text";
    EXPECT_FALSE(Font::Load(notAFont, 16));
}

TEST_F(TextLayoutTest, LatinAndCyrillicGlyphsAreRasterisedIntoTheAtlas) {
    const TextLayout layout(*m_font, "Zet \xD0\x96\xD0\xB8", {}); // "Zet Жи"
    // The string has eight bytes but six code points, and without the space five remain. Reading
    // the UTF-8 byte by byte would give more quads.
    ASSERT_EQ(layout.quads().size(), 5u) << "the space draws nothing";
    for (const auto& quad : layout.quads()) {
        EXPECT_GT(quad.max.x, quad.min.x);
        EXPECT_FALSE(quad.atlasRect.empty());
    }
    EXPECT_NE(m_font->GetGlyph(U'\u0416').atlasRect, m_font->GetGlyph(U'Z').atlasRect);
    // A code point the font lacks falls back to the replacement glyph instead of nothing.
    EXPECT_EQ(m_font->GetGlyph(U'\U000E0100').atlasRect, m_font->GetGlyph(U'\uFFFD').atlasRect);
}

TEST_F(TextLayoutTest, AnchorPlacesTheBoxAndAlignmentTheLines) {
    const TextLayout upperLeft(*m_font, "Wide line\nab", {});
    const Vector2 size = upperLeft.size();
    // The first line takes a full line advance, the last just the font's height.
    EXPECT_FLOAT_EQ(size.y, static_cast<float>(m_font->lineHeight() + m_font->height()));
    for (const auto& quad : upperLeft.quads()) {
        EXPECT_GE(quad.min.x, -1.0f);
        EXPECT_LE(quad.max.y, 0.0f);
    }

    TextStyle centred;
    centred.anchor = TextAnchor::MiddleCenter;
    const TextLayout middle(*m_font, "Wide line\nab", centred);
    // A centred anchor moves the whole box half its width to the left and half its height up, and
    // the first quad moves with it.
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
        // Three glyphs of two triangles each need 3 * 6 = 18 indices.
        EXPECT_EQ(batch.indices.size(), 18u);
        EXPECT_EQ(batch.vertices.front().color, (Color32{255, 0, 0, 255}));
    });
    EXPECT_EQ(batches, 1);
}

TEST_F(TextLayoutTest, TheAtlasGrowsWithTheGlyphsDrawnAndEarlierTextStillFindsItsGlyphs) {
    const auto font = Font::LoadFamily("DejaVu Sans", 96);
    ASSERT_TRUE(font);
    const TextLayout title(*font, "ZET", {});
    // The area must be read before the next layout, which asks the font for 31 more glyphs: 26
    // letters and five Cyrillic ones.
    const int firstArea = font->atlas()->width() * font->atlas()->height();
    EXPECT_LE(firstArea, 512 * 512) << "three glyphs take a small sheet, whatever the font's size";
    std::string alphabet;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        alphabet += letter;
    }
    const TextLayout more(*font, alphabet + "\xD0\x90\xD0\x91\xD0\x92\xD0\x93\xD0\x94", {}); // + "АБВГД"
    EXPECT_GT(font->atlas()->width() * font->atlas()->height(), firstArea);

    // The title, laid out before the atlas grew, still maps its corners onto its glyphs' pixels.
    DrawList list;
    title.AppendTo(list, {}, Affine2D{}, {255, 255, 255, 255});
    list.ForEachBatch({}, [&](const DrawBatch& batch) {
        const PixelRect& z = font->GetGlyph(U'Z').atlasRect;
        const Vertex& topLeft = batch.vertices.front();
        // u and v are fractions of the atlas size, so growth changes them even for the same
        // pixels. Multiplied by the present size they must give back the corner of Z's rectangle.
        // Z is the first glyph of the title, so the first vertex is its top left corner.
        EXPECT_FLOAT_EQ(topLeft.u * static_cast<float>(font->atlas()->width()), static_cast<float>(z.x));
        EXPECT_FLOAT_EQ(topLeft.v * static_cast<float>(font->atlas()->height()), static_cast<float>(z.y));
        const Color32 inside = font->atlas()->pixels().At(z.x + z.width / 2, z.y + z.height / 2);
        EXPECT_EQ(inside.a, 255) << "the middle of Z's diagonal stroke is covered";
    });
}

} // namespace
} // namespace engine
