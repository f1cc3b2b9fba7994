#pragma once

#include "engine/core/Color.hpp"

#include <cstdint>

namespace engine {

// A colour with 8 bits per channel and straight (not premultiplied) alpha: the form pixels take in
// images, textures and vertices.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    // Channels outside [0, 1] are clamped, then rounded to the nearest 8-bit step.
    static Color32 From(Color color);

    friend constexpr bool operator==(Color32, Color32) = default;
};

} // namespace engine
