#include "engine/render/PerlinNoise.hpp"

#include <algorithm>

#define STB_PERLIN_IMPLEMENTATION
#include <stb_perlin.h>

namespace engine {

float PerlinNoise::Noise(float x, float y) {
    // The z = 0 slice of stb's three-dimensional noise, which stays within about [-0.9, 1].
    const float signedNoise = stb_perlin_noise3(x, y, 0.0f, 0, 0, 0);
    return std::clamp(0.5f + 0.5f * signedNoise, 0.0f, 1.0f);
}

} // namespace engine
