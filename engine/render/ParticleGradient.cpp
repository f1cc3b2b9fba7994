/*
 * Splits a colour gradient into scalar curves, one per channel, and joins them again on
 * evaluation.
 */
#include "engine/render/ParticleGradient.hpp"

namespace engine {

ParticleGradient::ParticleGradient(std::initializer_list<ColorKey> colorKeys,
                                   std::initializer_list<AlphaKey> alphaKeys) {
    for (const ColorKey& key : colorKeys) {
        AddColorKey(key.time, key.color);
    }
    for (const AlphaKey& key : alphaKeys) {
        AddAlphaKey(key.time, key.alpha);
    }
}

void ParticleGradient::AddColorKey(float time, Color color) {
    // The three curves must get their keys together, or the channels would blend over different
    // times.
    m_red.AddKey(time, color.r);
    m_green.AddKey(time, color.g);
    m_blue.AddKey(time, color.b);
}

void ParticleGradient::AddAlphaKey(float time, float alpha) {
    m_alpha.AddKey(time, alpha);
}

Color ParticleGradient::Evaluate(float time) const {
    // A curve without keys reads 1, which alone gives the white and opaque defaults.
    return {m_red.Evaluate(time), m_green.Evaluate(time), m_blue.Evaluate(time), m_alpha.Evaluate(time)};
}

} // namespace engine
