#pragma once

namespace engine {

// Smooth two-dimensional gradient noise for camera shake and drifting backgrounds. The same point
// gives the same value on every machine and every run; values lie in [0, 1] and are 0.5 on whole
// coordinates. One unit of input is about one hill of the noise, and the pattern repeats every 256
// units along each axis.
class PerlinNoise {
public:
    static float Noise(float x, float y);
};

} // namespace engine
