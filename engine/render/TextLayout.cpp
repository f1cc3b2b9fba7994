/*
 * Lays text out once into quads around an anchor point and later writes them into draw lists. The
 * constructor decodes the text, measures its lines, sizes the box from them, then walks a pen
 * along each line to place the glyphs. AppendTo needs just the stored quads and the atlas, so one
 * layout can be drawn many times with different transforms and colours.
 */
#include "engine/render/TextLayout.hpp"

#include "engine/core/Utf8.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Font.hpp"
#include "engine/render/Texture.hpp"

#include <algorithm>

namespace engine {

namespace {

// The text is a view into the decoded string, which must outlive the line.
struct Line {
    std::u32string_view text;
    float width = 0.0f;
};

std::vector<Line> SplitLines(Font& font, std::u32string_view text) {
    std::vector<Line> lines;
    std::size_t start = 0;
    while (true) {
        // When no newline is left, find gives the largest size value, and the minimum turns that
        // into the end of the text.
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        Line line{text.substr(start, end - start)};
        char32_t previous = 0;
        for (const char32_t codePoint : line.text) {
            // Kerning belongs to a pair, so a line's first character has none. The constructor's
            // pen must advance by the same sums, or alignment would drift from the measured width.
            line.width += static_cast<float>((previous != 0 ? font.Kerning(previous, codePoint) : 0) +
                                             font.GetGlyph(codePoint).advance);
            previous = codePoint;
        }
        lines.push_back(line);
        // Checked after adding the line, so empty text still gives one line and "ab" followed by a
        // newline gives two, the second empty.
        if (end == text.size()) {
            return lines;
        }
        start = end + 1;
    }
}

// Share of the box's width left of the anchor (0, 1/2, 1) and of its height above it.
Vector2 AnchorFraction(TextAnchor anchor) {
    // The anchors count row by row, three to a row: index 5 has column 2 and row 1, giving 1 and
    // 0.5.
    const int index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

float AlignmentFraction(TextAlignment alignment) {
    return static_cast<float>(alignment) * 0.5f;
}

} // namespace

TextLayout::TextLayout(Font& font, std::string_view utf8, const TextStyle& style)
    : m_atlas(font.atlas().get()) {
    std::u32string text = DecodeUtf8(utf8);
    // Leaves a Windows line ending as a single newline, with no glyph drawn for the carriage
    // return.
    std::erase(text, U'\r');
    const std::vector<Line> lines = SplitLines(font, text);

    const float lineStep = static_cast<float>(font.lineHeight()) * style.lineSpacing;
    float width = 0.0f;
    for (const Line& line : lines) {
        width = std::max(width, line.width);
    }
    // The last line counts with the font's height, not a full step: three lines with step 20 and
    // height 18 are 58 tall. There is at least one line, so the subtraction can't wrap.
    m_size = {width, lineStep * static_cast<float>(lines.size() - 1) + static_cast<float>(font.height())};
    const Vector2 anchor = AnchorFraction(style.anchor);
    // The box's top-left corner relative to the anchor, with y up: a 100x58 box anchored at its
    // middle starts at -50, 29.
    const Vector2 origin{-anchor.x * m_size.x, anchor.y * m_size.y};

    for (std::size_t row = 0; row < lines.size(); ++row) {
        const Line& line = lines[row];
        // The spare width is shared out by alignment: a line of 60 in a box of 100 starts 20
        // further right at fraction 0.5.
        float penX = origin.x + (width - line.width) * AlignmentFraction(style.alignment);
        const float top = origin.y - lineStep * static_cast<float>(row);
        char32_t previous = 0;
        for (const char32_t codePoint : line.text) {
            if (previous != 0) {
                penX += static_cast<float>(font.Kerning(previous, codePoint));
            }
            previous = codePoint;
            const Font::Glyph& glyph = font.GetGlyph(codePoint);
            const PixelRect& rect = glyph.atlasRect;
            // A glyph without pixels gets no quad but still moves the pen below.
            if (!rect.empty()) {
                m_quads.push_back({{penX, top - static_cast<float>(rect.height)},
                                   {penX + static_cast<float>(rect.width), top},
                                   rect});
            }
            penX += static_cast<float>(glyph.advance);
        }
    }
}

void TextLayout::AppendTo(DrawList& drawList, SortKey key, const Affine2D& transform, Color32 color) const {
    if (m_quads.empty()) {
        return;
    }
    // The layout holds a plain pointer to the atlas, so the atlas must still exist whenever the
    // text is drawn.
    const std::span<Vertex> vertices = drawList.AllocateQuads(key, m_atlas, BlendMode::Alpha, m_quads.size());
    const auto atlasWidth = static_cast<float>(m_atlas->width());
    const auto atlasHeight = static_cast<float>(m_atlas->height());
    for (std::size_t i = 0; i < m_quads.size(); ++i) {
        const GlyphQuad& quad = m_quads[i];
        const PixelRect& rect = quad.atlasRect;
        // Clockwise from the top-left, matching the u and v arrays below; top corners take v0
        // because v runs down the atlas.
        const Vector2 corners[4] = {{quad.min.x, quad.max.y}, quad.max, {quad.max.x, quad.min.y}, quad.min};
        const float u0 = static_cast<float>(rect.x) / atlasWidth;
        const float u1 = static_cast<float>(rect.x + rect.width) / atlasWidth;
        const float v0 = static_cast<float>(rect.y) / atlasHeight;
        const float v1 = static_cast<float>(rect.y + rect.height) / atlasHeight;
        const float u[4] = {u0, u1, u1, u0};
        const float v[4] = {v0, v0, v1, v1};
        for (std::size_t k = 0; k < 4; ++k) {
            const Vector2 position = transform.Apply(corners[k]);
            vertices[i * 4 + k] = {position.x, position.y, color, u[k], v[k]};
        }
    }
}

} // namespace engine
