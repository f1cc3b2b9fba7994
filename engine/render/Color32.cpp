/*
 * Turns float channels into bytes, clamping first so the scaled value fits 0 to 255; 0.5 becomes
 * 128.
 */
#include "engine/render/Color32.hpp"

#include "engine/core/Mathf.hpp"

#include <cmath>

namespace engine {

Color32 Color32::From(Color color) {
    const auto channel = [](float value) {
        return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(value) * 255.0f));
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

} // namespace engine
