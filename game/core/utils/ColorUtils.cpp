/*
 * Maps an integer to a hue on the colour circle.
 */
#include "game/core/utils/ColorUtils.hpp"

#include <cmath>

engine::Color ColorUtils::IntToColor(int i) {
    const double turns = static_cast<double>(i) * 27.0 / 255.0;
    // floor keeps negative numbers in range too: -1 gives about -0.106 turns, hence hue 0.894.
    const auto hue = static_cast<float>(turns - std::floor(turns));
    return engine::Color::HSVToRGB(hue, 1.0f, 1.0f);
}
