#pragma once
// Random helpers over the global random stream. The weighted pick and the random cell are part of
// level generation, where the number and order of draws make every peer build the same level: each
// helper says what it draws.

#include "game/generator/IntRect.hpp"
#include "game/generator/IntVec2.hpp"

#include <span>

class ExtendedRandom {
public:
    // 2 pi in single precision.
    static constexpr float TWO_PI = 6.2831855f;

    // One draw in [min, max], both ends possible.
    static int Range(int min, int max);
    // Two draws, x first: a cell of the rectangle.
    static IntVec2 RandomPositionsInRect(const IntRect& rect);
    // One draw: an index picked with the weights `values`, or -1 when none is picked (no weights,
    // weights summing to 0, or rounding leaving the draw above the total). An option of weight 0 is
    // never picked, not even by a draw of exactly 0.
    static int ModulatedRandom(std::span<const float> values);
    // The weighted walk itself, for callers that make the draw `r` in [0, 1] themselves.
    static int PickWeighted(float r, std::span<const float> weights);

    // Two draws: a normally distributed value (Box-Muller, sine branch). A first draw of exactly 1
    // takes the logarithm of 0 and gives a value that is not finite.
    static float GetGaussianValue(float mean, float sigma);
    // Two draws: a Gaussian value folded so that it never lies above `end`.
    static float RandomBefore(float end, float sigma);
    // Two draws: a Gaussian value folded so that it never lies below `start`.
    static float RandomAfter(float start, float sigma);
    // Two draws: a Gaussian value around 1 with sigma 1, folded so that it never lies below 1.
    static float GaussianValue();
};
