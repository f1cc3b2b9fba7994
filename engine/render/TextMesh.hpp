#pragma once

#include "engine/core/Color.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/TextLayout.hpp"

#include <memory>
#include <string>

namespace engine {

class Font;

// Text drawn in the world on its object. Glyphs are rasterised at `fontSize` pixels (the sharpness) and
// drawn `characterSize` / 10 world units per font pixel (the size), so at font size 10 and character size
// 1 a line is about one world unit high. The layout is rebuilt only when text, font or style change.
class TextMesh : public Renderer {
public:
    static constexpr int DEFAULT_FONT_SIZE = 32;

    const std::string& text() const { return m_text; }
    void setText(std::string text);
    // None until set: DejaVu Sans at `fontSize`.
    const std::shared_ptr<Font>& font() const { return m_font; }
    void setFont(std::shared_ptr<Font> font);
    int fontSize() const { return m_fontSize; }
    void setFontSize(int size);
    float characterSize() const { return m_characterSize; }
    void setCharacterSize(float size) { m_characterSize = size; }
    TextAnchor anchor() const { return m_style.anchor; }
    void setAnchor(TextAnchor anchor);
    TextAlignment alignment() const { return m_style.alignment; }
    void setAlignment(TextAlignment alignment);
    float lineSpacing() const { return m_style.lineSpacing; }
    void setLineSpacing(float spacing);
    Color color() const { return m_color; }
    void setColor(Color color) { m_color = color; }

    Bounds2D worldBounds() const override;
    void Draw(DrawList& drawList, const Bounds2D& visibleWorld) const override;
    void Describe(nlohmann::json& out) const override;

private:
    Font* UsedFont() const;
    const TextLayout& Layout() const;
    // Font pixels (y up, origin at the anchor) to world units.
    Affine2D layoutToWorld() const;

    std::string m_text;
    std::shared_ptr<Font> m_font;
    int m_fontSize = DEFAULT_FONT_SIZE;
    float m_characterSize = 1.0f;
    TextStyle m_style;
    Color m_color = Color::white();

    mutable TextLayout m_layout;
    mutable bool m_layoutDirty = true;
};

} // namespace engine
