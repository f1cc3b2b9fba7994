/*
 * Turns a string and a style into glyph quads placed in the world. The setters record their input
 * and mark the layout stale, and the next worldBounds() or Draw() rebuilds it through Layout(), so
 * several changes in a row cost one rebuild. Layout() writes mutable members, so even const calls
 * can change the object.
 */
#include "engine/render/TextMesh.hpp"

#include "engine/render/Font.hpp"
#include "engine/render/FontLibrary.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {

namespace {
constexpr float WORLD_UNITS_PER_FONT_PIXEL = 0.1f;
}

void TextMesh::setText(std::string text) {
    // Compared before the move below empties `text`. The `||` keeps an earlier pending rebuild
    // alive when the same text is set again.
    m_layoutDirty = m_layoutDirty || text != m_text;
    m_text = std::move(text);
}

void TextMesh::setFont(std::shared_ptr<Font> font) {
    m_font = std::move(font);
    m_layoutDirty = true;
}

void TextMesh::setFontSize(int size) {
    // At least 1, so the scale in layoutToWorld() cannot become zero or negative through the font
    // size.
    m_fontSize = std::max(size, 1);
    m_layoutDirty = true;
}

void TextMesh::setAnchor(TextAnchor anchor) {
    m_style.anchor = anchor;
    m_layoutDirty = true;
}

void TextMesh::setAlignment(TextAlignment alignment) {
    m_style.alignment = alignment;
    m_layoutDirty = true;
}

void TextMesh::setLineSpacing(float spacing) {
    m_style.lineSpacing = spacing;
    m_layoutDirty = true;
}

Font* TextMesh::UsedFont() const {
    return m_font ? m_font.get() : FontLibrary::Get(FontLibrary::DEFAULT_FAMILY, m_fontSize).get();
}

const TextLayout& TextMesh::Layout() const {
    if (m_layoutDirty) {
        Font* font = UsedFont();
        // Without a font the layout is empty, so there are no quads to draw or measure.
        m_layout = font != nullptr ? TextLayout(*font, m_text, m_style) : TextLayout();
        m_layoutDirty = false;
    }
    return m_layout;
}

Affine2D TextMesh::layoutToWorld() const {
    const Font* font = UsedFont();
    // A font of another pixel size than `fontSize` is scaled so the text keeps the size asked for.
    const float fontScale =
        font != nullptr ? static_cast<float>(m_fontSize) / static_cast<float>(font->pixelSize()) : 1.0f;
    // At font size 32 and character size 1, a 32-pixel font gives 0.1 units per pixel, and a
    // 64-pixel font gives 0.05.
    const float scale = m_characterSize * WORLD_UNITS_PER_FONT_PIXEL * fontScale;
    return transform().localToWorld() * Affine2D{scale, 0.0f, 0.0f, scale, 0.0f, 0.0f};
}

Bounds2D TextMesh::worldBounds() const {
    Bounds2D local;
    for (const TextLayout::GlyphQuad& quad : Layout().quads()) {
        local.Encapsulate(quad.min);
        local.Encapsulate(quad.max);
    }
    return local.Transformed(layoutToWorld());
}

void TextMesh::Draw(DrawList& drawList, const Bounds2D& /*visibleWorld*/) const {
    Layout().AppendTo(drawList, sortKey(), layoutToWorld(), Color32::From(m_color));
}

void TextMesh::Describe(nlohmann::json& out) const {
    Renderer::Describe(out);
    out["text"] = m_text;
}

} // namespace engine
