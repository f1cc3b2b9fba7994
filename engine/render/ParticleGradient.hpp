#pragma once

#include "engine/core/Color.hpp"
#include "engine/render/ParticleCurve.hpp"

#include <initializer_list>

namespace engine {

// A colour over a particle's life: colour keys and alpha keys at times in [0, 1], each blended in a
// straight line between its neighbours (the alpha of a colour key is ignored; alpha has keys of its
// own, so a puff can fade out while its colour shifts on another rhythm). Without colour keys the
// colour is white, without alpha keys the alpha is 1, so an unset gradient tints nothing.
class ParticleGradient {
public:
    struct ColorKey {
        float time = 0.0f;
        Color color;
    };
    struct AlphaKey {
        float time = 0.0f;
        float alpha = 1.0f;
    };

    ParticleGradient() = default;
    ParticleGradient(std::initializer_list<ColorKey> colorKeys, std::initializer_list<AlphaKey> alphaKeys);

    void AddColorKey(float time, Color color);
    void AddAlphaKey(float time, float alpha);

    Color Evaluate(float time) const;

private:
    // One curve per channel: the channels share the colour keys' times.
    ParticleCurve m_red;
    ParticleCurve m_green;
    ParticleCurve m_blue;
    ParticleCurve m_alpha;
};

} // namespace engine
