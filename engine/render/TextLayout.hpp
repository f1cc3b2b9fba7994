#pragma once

#include "engine/core/Affine2D.hpp"
#include "engine/render/Color32.hpp"
#include "engine/render/PixelRect.hpp"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class DrawList;
class Font;
class Texture;
struct SortKey;

// Which point of the text's box sits at the text's origin.
enum class TextAnchor : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// How lines shorter than the longest one line up within the text's box.
enum class TextAlignment : std::uint8_t { Left, Center, Right };

struct TextStyle {
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    float lineSpacing = 1.0f; // multiplies the font's line height
};

// UTF-8 text laid out with one font: a quad per visible glyph, lines broken at '\n', kerning applied.
// Positions are in font pixels with y up and the origin at the anchor point, so a renderer scales and
// places the whole block with one transform. Build it again when the text, font or style change.
class TextLayout {
public:
    struct GlyphQuad {
        Vector2 min;         // bottom-left, font pixels
        Vector2 max;         // top-right
        PixelRect atlasRect; // the glyph's image in the font's atlas, which may grow after the layout
    };

    TextLayout() = default;
    TextLayout(Font& font, std::string_view utf8, const TextStyle& style);

    const std::vector<GlyphQuad>& quads() const { return m_quads; }
    // The box around all lines, in font pixels.
    Vector2 size() const { return m_size; }
    // Appends the glyphs in `color`, with `transform` taking font pixels into the draw list's space.
    void AppendTo(DrawList& drawList, SortKey key, const Affine2D& transform, Color32 color) const;

private:
    const Texture* m_atlas = nullptr;
    std::vector<GlyphQuad> m_quads;
    Vector2 m_size;
};

} // namespace engine
