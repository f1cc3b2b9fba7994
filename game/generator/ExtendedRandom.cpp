/*
 * Builds inclusive ranges, random cells, weighted picks and folded Gaussian values from the
 * engine's random stream. The weighted and Gaussian helpers keep no state, so a result depends on
 * the arguments and the draws alone.
 */
#include "game/generator/ExtendedRandom.hpp"

#include "engine/core/Random.hpp"

#include <cmath>

int ExtendedRandom::Range(int min, int max) {
    return engine::Random::Range(min, max + 1);
}

IntVec2 ExtendedRandom::RandomPositionsInRect(const IntRect& rect) {
    // The rectangle must not be empty; x is drawn in its own statement to keep it ahead of y.
    const int x = rect.xMin() + engine::Random::Range(0, rect.width);
    const int y = rect.yMin() + engine::Random::Range(0, rect.height);
    return {x, y};
}

int ExtendedRandom::ModulatedRandom(std::span<const float> values) {
    return PickWeighted(engine::Random::value(), values);
}

int ExtendedRandom::PickWeighted(float r, std::span<const float> weights) {
    float sum = 0.0f;
    for (const float weight : weights) {
        sum += weight;
    }
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const float p = weights[i] / sum;
        // Without `p > 0` a draw of exactly 0 would pick an option of weight 0. A sum of 0 makes every
        // p not a number, which no comparison passes.
        if (p > 0.0f && r <= p) {
            return static_cast<int>(i);
        }
        // Weights {1, 3} give shares 0.25 and 0.75: a draw of 0.6 passes the first, drops to 0.35
        // and picks index 1.
        r -= p;
    }
    return -1;
}

float ExtendedRandom::GetGaussianValue(float mean, float sigma) {
    const float u1 = engine::Random::value();
    const float u2 = engine::Random::value();
    // Taking 1 - u1 keeps a draw of 0 away from the logarithm of 0.
    const float standard = std::sqrt(-2.0f * std::log(1.0f - u1)) * std::sin((1.0f - u2) * TWO_PI);
    return standard * sigma + mean;
}

float ExtendedRandom::RandomBefore(float end, float sigma) {
    const float g = GetGaussianValue(end, sigma);
    // Mirrors the overshoot: with end = 10, a value of 12 becomes 8.
    return g > end ? 2.0f * end - g : g;
}

float ExtendedRandom::RandomAfter(float start, float sigma) {
    const float g = GetGaussianValue(start, sigma);
    return g > start ? g : 2.0f * start - g;
}

float ExtendedRandom::GaussianValue() {
    return RandomAfter(1.0f, 1.0f);
}
