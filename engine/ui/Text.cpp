/*
 * Lays out a text at the pixel size it will have on screen and draws it scaled back into the
 * element's rectangle. `Layout` keeps the last result with the pixel size it was built for, and
 * the setters mark it stale by setting that size to 0. `PrepareDraw` and `Draw` both go through
 * `Layout`, so a draw at the same canvas scale reuses the prepared work.
 */
#include "engine/ui/Text.hpp"

#include "engine/core/Transform.hpp"
#include "engine/render/Font.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

// The point of `rect` that an anchor names: columns left to right, rows top to bottom.
Vector2 AnchorPoint(const Rect& rect, TextAnchor anchor) {
    // Relies on the anchors being numbered from 0, row by row, three to a row. Example: 5 gives
    // column 2 and row 1, the middle of the right edge.
    const int index = static_cast<int>(anchor);
    const float across = static_cast<float>(index % 3) * 0.5f;
    const float down = static_cast<float>(index / 3) * 0.5f;
    return {rect.min.x + rect.width() * across, rect.max.y - rect.height() * down};
}

// Takes the anchor's column as the alignment, so TextAlignment must be numbered in the same
// left-to-right order.
TextAlignment LineAlignment(TextAnchor anchor) {
    return static_cast<TextAlignment>(static_cast<int>(anchor) % 3);
}

} // namespace

void Text::setText(std::string text) {
    // Setting the same text again keeps the layout, so a label can be written every frame without
    // being rebuilt.
    if (text != m_text) {
        m_text = std::move(text);
        m_layoutPixelSize = 0;
    }
}

void Text::setFontSize(int size) {
    m_fontSize = std::max(size, 1);
    m_layoutPixelSize = 0;
}

void Text::setAlignment(TextAnchor alignment) {
    m_alignment = alignment;
    m_layoutPixelSize = 0;
}

void Text::setFontFamily(std::string family) {
    m_fontFamily = std::move(family);
    m_layoutPixelSize = 0;
}

const TextLayout* Text::Layout(int pixelSize) const {
    // `PixelSize` is never below 1, so a stored 0 cannot match and forces a rebuild.
    if (m_layoutPixelSize != pixelSize) {
        m_font = FontLibrary::Get(m_fontFamily, pixelSize);
        if (!m_font) {
            // Returns before the size is stored, so a font that failed to load is asked for again
            // at the next call.
            return nullptr;
        }
        m_layout = TextLayout(*m_font, m_text, {m_alignment, LineAlignment(m_alignment), 1.0f});
        m_layoutPixelSize = pixelSize;
    }
    return &m_layout;
}

Vector2 Text::PreferredSize() const {
    if (m_text.empty()) {
        return {};
    }
    // Measures with a temporary layout at the plain font size, so the one cached for drawing is
    // not replaced.
    const std::shared_ptr<Font> font = FontLibrary::Get(m_fontFamily, m_fontSize);
    if (!font) {
        return {};
    }
    return TextLayout(*font, m_text, {m_alignment, LineAlignment(m_alignment), 1.0f}).size();
}

int Text::PixelSize(float canvasScale) const {
    // Only the canvas scale decides the raster size, not animations of the transform, so a text that
    // grows with its window keeps one glyph atlas.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(m_fontSize) * canvasScale)));
}

void Text::PrepareDraw(float canvasScale) const {
    if (!m_text.empty()) {
        Layout(PixelSize(canvasScale));
    }
}

void Text::Draw(DrawList& drawList, SortKey key, float canvasScale) const {
    const RectTransform* area = rectTransform();
    if (area == nullptr || m_text.empty()) {
        return;
    }
    const int pixelSize = PixelSize(canvasScale);
    const TextLayout* layout = Layout(pixelSize);
    if (layout == nullptr) {
        return;
    }
    const Vector2 origin = AnchorPoint(area->rect(), m_alignment);
    // Takes font pixels back to reference pixels, using the rounded size so the text keeps its
    // exact height. Example: font size 32 at canvas scale 1.5 is rasterised at 48 and drawn at
    // 32/48; `localToWorld` then applies the canvas scale and any animation.
    const float scale = static_cast<float>(m_fontSize) / static_cast<float>(pixelSize);
    const Affine2D fontToScreen =
        transform().localToWorld() * Affine2D{scale, 0.0f, 0.0f, scale, origin.x, origin.y};
    layout->AppendTo(drawList, key, fontToScreen, vertexColor());
}

} // namespace engine::ui
