/*
 * Converts a surface to one known pixel format, then packs its rows into an image.
 */
#include "engine/render/SurfaceImage.hpp"

#include "engine/core/Log.hpp"

#include <SDL.h>

#include <cstring>
#include <memory>
#include <string>

namespace engine {

Image ImageFromSurface(SDL_Surface& surface) {
    // The converted surface is a separate copy, freed on every return; the caller keeps its own
    // surface.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    if (!rgba) {
        Log::Error(std::string("Cannot convert an image to RGBA: ") + SDL_GetError());
        return {};
    }
    Image image(rgba->w, rgba->h);
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * sizeof(Color32);
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    auto* target = reinterpret_cast<std::uint8_t*>(image.pixels().data());
    // Rows are copied singly because SDL may pad them: three RGBA pixels take 12 bytes, while the
    // pitch may be larger.
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(target + row * rowBytes, source + row * rgba->pitch, rowBytes);
    }
    return image;
}

} // namespace engine
