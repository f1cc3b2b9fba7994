/*
 * Converts hue, saturation and value, or hex text, into a colour. Neither conversion signals an
 * error: hue wraps around and malformed text becomes white.
 */
#include "engine/core/Color.hpp"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace engine {

Color Color::HSVToRGB(float hue, float saturation, float value) {
    // Keeps the fractional part of the hue: 1.25 becomes 0.25, h is 1.5, so sector is 1 and f is
    // 0.5.
    const float h = (hue - std::floor(hue)) * 6.0f;
    // A tiny negative hue can round up to h = 6, which the remainder folds back to sector 0.
    const int sector = static_cast<int>(h) % 6;
    const float f = h - std::floor(h);
    const float p = value * (1.0f - saturation);
    const float q = value * (1.0f - saturation * f);
    const float t = value * (1.0f - saturation * (1.0f - f));
    switch (sector) {
    case 0:
        return {value, t, p, 1.0f};
    case 1:
        return {q, value, p, 1.0f};
    case 2:
        return {p, value, t, 1.0f};
    case 3:
        return {p, q, value, 1.0f};
    case 4:
        return {t, p, value, 1.0f};
    default:
        return {value, p, q, 1.0f};
    }
}

Color Color::FromHex(const char* hex) {
    const std::size_t length = hex != nullptr ? std::strlen(hex) : 0;
    if (length != 7 && length != 9) {
        return white();
    }
    unsigned int r = 0, g = 0, b = 0, a = 255;
    const int read = length == 9 ? std::sscanf(hex, "#%02x%02x%02x%02x", &r, &g, &b, &a)
                                 : std::sscanf(hex, "#%02x%02x%02x", &r, &g, &b);
    if (read != (length == 9 ? 4 : 3)) {
        return white();
    }
    // "#FF8000" gives 1, 128/255 (about 0.502) and 0, with alpha left at 255, hence 1.
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}

} // namespace engine
