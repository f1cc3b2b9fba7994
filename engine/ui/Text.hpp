#pragma once
// A graphic that writes a UTF-8 text in its rectangle: `alignment` names the point of the rectangle
// the text's box sits on (MiddleCenter: centred both ways), and lines line up on the same side.
// `fontSize` is the height of a line's glyphs in reference pixels; the glyphs are rasterised at the
// screen's own size, so text stays sharp on every screen. Lines break only at '\n'.

#include "engine/render/FontLibrary.hpp"
#include "engine/render/TextLayout.hpp"
#include "engine/ui/Graphic.hpp"

#include <memory>
#include <string>

namespace engine {
class Font;
}

namespace engine::ui {

class Text final : public Graphic {
public:
    static constexpr int DEFAULT_FONT_SIZE = 32;

    const std::string& text() const { return m_text; }
    void setText(std::string text);
    int fontSize() const { return m_fontSize; }
    void setFontSize(int size);
    TextAnchor alignment() const { return m_alignment; }
    void setAlignment(TextAnchor alignment);
    const std::string& fontFamily() const { return m_fontFamily; }
    void setFontFamily(std::string family);

    // The box the text needs at its font size, in reference pixels: what a label must be given so the
    // text fits. Zero for an empty text or a font that cannot be loaded.
    Vector2 PreferredSize() const;

    void PrepareDraw(float canvasScale) const override;
    void Draw(DrawList& drawList, SortKey key, float canvasScale) const override;

private:
    // The raster size of the glyphs on a canvas of that scale.
    int PixelSize(float canvasScale) const;
    // The layout at `pixelSize` font pixels, rebuilt when anything it depends on changed.
    const TextLayout* Layout(int pixelSize) const;

    std::string m_text;
    int m_fontSize = DEFAULT_FONT_SIZE;
    TextAnchor m_alignment = TextAnchor::MiddleCenter;
    std::string m_fontFamily{FontLibrary::DEFAULT_FAMILY};

    mutable std::shared_ptr<Font> m_font;
    mutable TextLayout m_layout;
    mutable int m_layoutPixelSize = 0; // 0: the layout must be rebuilt
};

} // namespace engine::ui
