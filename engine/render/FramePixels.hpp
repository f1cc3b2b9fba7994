#pragma once

#include "engine/render/Image.hpp"

#include <bit>
#include <cstddef>
#include <cstdint>

namespace engine {

// The 32-bit pixels of a frame, for effects that change it in place on the CPU: rows from the top, each
// `pitch` bytes apart. Green is the second byte of a pixel (as a 32-bit value); red and blue are the
// lowest and the third, either way round as the masks say; the top byte holds alpha or nothing.
struct FramePixels {
    std::uint8_t* data = nullptr;
    int pitch = 0;
    int width = 0;
    int height = 0;
    std::uint32_t redMask = 0x000000FFu;
    std::uint32_t blueMask = 0x00FF0000u;

    // An image's pixels: RGBA bytes, which read as these masks on the little-endian machines the game
    // runs on.
    static FramePixels Of(Image& image) {
        static_assert(std::endian::native == std::endian::little);
        return {reinterpret_cast<std::uint8_t*>(image.pixels().data()),
                image.width() * static_cast<int>(sizeof(Color32)), image.width(), image.height()};
    }

    std::uint32_t* row(int y) const {
        return reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * pitch);
    }
};

} // namespace engine
