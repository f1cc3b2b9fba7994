#pragma once

#include "engine/render/Image.hpp"

struct SDL_Surface;

namespace engine {

// Copies any SDL surface into an RGBA image (used for decoded files, rasterised glyphs and frame
// read-back). A conversion failure is logged and gives an empty image.
Image ImageFromSurface(SDL_Surface& surface);

} // namespace engine
