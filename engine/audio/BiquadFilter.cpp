/*
 * Turns a cutoff and resonance into five coefficients and runs samples through them one at a time.
 * SetCutoff leaves the two state values alone and Process leaves the coefficients alone. Before
 * the first SetCutoff the initial coefficients pass the input through unchanged.
 */
#include "engine/audio/BiquadFilter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

void BiquadFilter::SetCutoff(double cutoff, double q, double sampleRate) {
    if (m_type == FilterType::None) {
        return;
    }
    // At 44100 Hz the ceiling is 19845 Hz.
    const double frequency = std::clamp(cutoff, 10.0, 0.45 * sampleRate);
    const double w0 = 2.0 * std::numbers::pi * frequency / sampleRate;
    const double cosW0 = std::cos(w0);
    const double alpha = std::sin(w0) / (2.0 * std::max(q, 0.05));
    double b0 = 0.0, b1 = 0.0, b2 = 0.0;
    switch (m_type) {
    case FilterType::LowPass:
        b0 = (1.0 - cosW0) / 2.0;
        b1 = 1.0 - cosW0;
        b2 = b0;
        break;
    case FilterType::HighPass:
        b0 = (1.0 + cosW0) / 2.0;
        b1 = -(1.0 + cosW0);
        b2 = b0;
        break;
    case FilterType::BandPass:
        b0 = alpha;
        b1 = 0.0;
        b2 = -alpha;
        break;
    case FilterType::None:
        break;
    }
    const double a0 = 1.0 + alpha;
    m_b0 = b0 / a0;
    m_b1 = b1 / a0;
    m_b2 = b2 / a0;
    m_a1 = -2.0 * cosW0 / a0;
    m_a2 = (1.0 - alpha) / a0;
}

float BiquadFilter::Process(float input) {
    if (m_type == FilterType::None) {
        return input;
    }
    const double output = m_b0 * input + m_z1;
    // Uses m_z2 from the previous sample, so it must run before the next line replaces it.
    m_z1 = m_b1 * input - m_a1 * output + m_z2;
    m_z2 = m_b2 * input - m_a2 * output;
    return static_cast<float>(output);
}

} // namespace engine
