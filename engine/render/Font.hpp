#pragma once

#include "engine/render/AtlasPacker.hpp"
#include "engine/render/PixelRect.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <string_view>

struct _TTF_Font;

namespace engine {

class Texture;

// A TrueType font rasterised at one pixel size. Glyphs are drawn into the font's atlas texture the
// first time they are asked for, so any script the font covers works (Latin and Cyrillic with DejaVu
// Sans). The atlas starts with room for one glyph and doubles whenever a new glyph finds none, so it
// holds only the glyphs actually drawn; places in it never move. Glyphs are white with their coverage in
// alpha: vertex colours tint text, and all text of one font goes to the device in one batch.
class Font {
public:
    // One glyph: where it lies in the atlas (empty for blanks) and how far the pen moves after it, in
    // pixels. Its image spans the font's full height with the top at the line's top.
    struct Glyph {
        PixelRect atlasRect;
        int advance = 0;
    };

    // None (and a logged error) when the file is no font.
    static std::shared_ptr<Font> Load(const std::filesystem::path& file, int pixelSize);
    // The installed font that best matches `family`.
    static std::shared_ptr<Font> LoadFamily(std::string_view family, int pixelSize);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // A code point the font lacks shows as its replacement glyph.
    const Glyph& GetGlyph(char32_t codePoint);
    int Kerning(char32_t previous, char32_t next) const;

    int pixelSize() const { return m_pixelSize; }
    // Distance between the tops of two lines, and the height of a glyph's image.
    int lineHeight() const;
    int height() const;
    const std::shared_ptr<Texture>& atlas() const { return m_atlas; }

private:
    Font(_TTF_Font* font, int pixelSize, int atlasSide);
    Glyph Rasterise(char32_t codePoint);
    // False once the atlas is as large as it may be.
    bool GrowAtlas();
    char32_t Provided(char32_t codePoint) const;

    _TTF_Font* m_font;
    int m_pixelSize;
    std::shared_ptr<Texture> m_atlas;
    AtlasPacker m_packer;
    std::map<char32_t, Glyph> m_glyphs;
    bool m_atlasFullReported = false;
};

} // namespace engine
