/*
 * Loads a font through SDL_ttf and draws glyphs into one growing atlas texture when they are first
 * asked for. GetGlyph looks in the cache, swaps a lacking code point for a replacement, and
 * otherwise has Rasterise measure, render and place the image, calling GrowAtlas until it fits or
 * the sheet is at its limit. The texture and the packer start at the same size and must grow
 * together.
 */
#include "engine/render/Font.hpp"

#include "engine/core/Log.hpp"
#include "engine/render/FontLocator.hpp"
#include "engine/render/SurfaceImage.hpp"
#include "engine/render/Texture.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <bit>
#include <string>

namespace engine {

namespace {

constexpr int GLYPH_PADDING = 1;
constexpr int MAX_ATLAS_SIDE = 4096;
// Transparent white, so filtering at a glyph's edge never darkens it.
constexpr Color32 CLEAR{255, 255, 255, 0};

// The first sheet is a square that holds one glyph of the font's full height.
int FirstAtlasSide(int lineHeight) {
    // A line height of 30 plus 2 gives 32, kept as it is; 31 gives 33, rounded up to 64.
    const auto wanted = static_cast<unsigned>(std::max(lineHeight, 1) + 2 * GLYPH_PADDING);
    return std::min(static_cast<int>(std::bit_ceil(wanted)), MAX_ATLAS_SIDE);
}

} // namespace

std::shared_ptr<Font> Font::Load(const std::filesystem::path& file, int pixelSize) {
    // SDL_ttf counts its starts, so each success here needs one TTF_Quit: below when opening
    // fails, otherwise in the destructor.
    if (TTF_Init() != 0) {
        Log::Error(std::string("Cannot start the font renderer: ") + TTF_GetError());
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(file.c_str(), std::max(pixelSize, 1));
    if (font == nullptr) {
        Log::Error("Cannot load font '" + file.string() + "': " + TTF_GetError());
        TTF_Quit();
        return nullptr;
    }
    return std::shared_ptr<Font>(
        new Font(font, std::max(pixelSize, 1), FirstAtlasSide(TTF_FontLineSkip(font))));
}

std::shared_ptr<Font> Font::LoadFamily(std::string_view family, int pixelSize) {
    const std::filesystem::path file = FindFontFile(family);
    return file.empty() ? nullptr : Load(file, pixelSize);
}

Font::Font(_TTF_Font* font, int pixelSize, int atlasSide)
    : m_font(font), m_pixelSize(pixelSize), m_atlas(Texture::Create(Image(atlasSide, atlasSide, CLEAR))),
      m_packer(atlasSide, atlasSide, GLYPH_PADDING) {}

Font::~Font() {
    // The font must be closed while SDL_ttf is still running.
    TTF_CloseFont(m_font);
    TTF_Quit();
}

int Font::lineHeight() const {
    return TTF_FontLineSkip(m_font);
}
int Font::height() const {
    return TTF_FontHeight(m_font);
}

int Font::Kerning(char32_t previous, char32_t next) const {
    // Asks about the glyphs that are really drawn, so a replaced character is spaced as its
    // replacement.
    return TTF_GetFontKerningSizeGlyphs32(m_font, Provided(previous), Provided(next));
}

char32_t Font::Provided(char32_t codePoint) const {
    if (TTF_GlyphIsProvided32(m_font, codePoint)) {
        return codePoint;
    }
    return TTF_GlyphIsProvided32(m_font, U'\uFFFD') ? U'\uFFFD' : U'?';
}

const Font::Glyph& Font::GetGlyph(char32_t codePoint) {
    const auto found = m_glyphs.find(codePoint);
    if (found != m_glyphs.end()) {
        return found->second;
    }
    // A lacking code point shares the replacement's atlas image instead of drawing another copy.
    const char32_t provided = Provided(codePoint);
    // The recursion goes one level deep, since Provided returns a replacement it has chosen
    // unchanged when asked about it again.
    const Glyph glyph = provided == codePoint ? Rasterise(codePoint) : GetGlyph(provided);
    // Failures are cached too, so a glyph that could not be rendered or placed keeps its advance
    // and is not tried again.
    return m_glyphs.emplace(codePoint, glyph).first->second;
}

Font::Glyph Font::Rasterise(char32_t codePoint) {
    Glyph glyph;
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    TTF_GlyphMetrics32(m_font, codePoint, &minX, &maxX, &minY, &maxY, &glyph.advance);
    if (maxX <= minX || maxY <= minY) {
        return glyph; // a blank: it only moves the pen
    }
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(m_font, codePoint, SDL_Color{255, 255, 255, 255});
    if (surface == nullptr) {
        Log::Error(std::string("Cannot rasterise a glyph: ") + TTF_GetError());
        return glyph;
    }
    const Image image = ImageFromSurface(*surface);
    SDL_FreeSurface(surface);
    auto placed = m_packer.Place(image.width(), image.height());
    // One growth may not be enough for a large glyph; the loop ends once both sides have reached
    // the limit.
    while (!placed && GrowAtlas()) {
        placed = m_packer.Place(image.width(), image.height());
    }
    if (!placed) {
        if (!m_atlasFullReported) {
            m_atlasFullReported = true;
            Log::Warning("The glyph atlas of a " + std::to_string(m_pixelSize) +
                         " pixel font is full; further glyphs are left out");
        }
        return glyph;
    }
    m_atlas->Write(image, placed->x, placed->y);
    glyph.atlasRect = *placed;
    return glyph;
}

bool Font::GrowAtlas() {
    const int width = m_atlas->width();
    const int height = m_atlas->height();
    if (width >= MAX_ATLAS_SIDE && height >= MAX_ATLAS_SIDE) {
        return false;
    }
    // The shorter side doubles, so the sheet stays about square.
    const bool wider = width <= height && width < MAX_ATLAS_SIDE;
    // A 64 x 64 sheet becomes 128 x 64, then 128 x 128. Sides start as powers of two, so doubling
    // one below 4096 cannot pass it.
    const int grownWidth = wider ? 2 * width : width;
    const int grownHeight = wider ? height : std::min(2 * height, MAX_ATLAS_SIDE);
    m_atlas->Grow(grownWidth, grownHeight, CLEAR);
    m_packer.Grow(grownWidth, grownHeight);
    return true;
}

} // namespace engine
