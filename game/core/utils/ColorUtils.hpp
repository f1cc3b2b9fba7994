#pragma once
// Distinct colours for debug drawings of numbered things (chunks, connections, patterns).

#include "engine/core/Color.hpp"

class ColorUtils {
public:
    // The fully saturated, full-value colour whose hue is the fractional part of i * 27 / 255, so
    // consecutive numbers get well-separated hues.
    static engine::Color IntToColor(int i);
};
