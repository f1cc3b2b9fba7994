#include "engine/audio/Oscillator.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// The correction that turns a naive step at phase 0 into a band-limited one; `step` is the phase
// advance per sample.
double PolyBlep(double phase, double step) {
    if (phase < step) {
        const double x = phase / step;
        return x + x - x * x - 1.0;
    }
    if (phase > 1.0 - step) {
        const double x = (phase - 1.0) / step;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

} // namespace

Oscillator::Oscillator(Waveform wave, float duty, std::uint32_t seed)
    : m_wave(wave), m_duty(std::clamp(static_cast<double>(duty), 0.01, 0.99)),
      m_noiseState(seed == 0 ? 0x9E3779B9u : seed) {
    m_heldNoise = NextNoise();
}

float Oscillator::NextNoise() {
    // xorshift32: fast, and good enough to be heard as noise.
    m_noiseState ^= m_noiseState << 13;
    m_noiseState ^= m_noiseState >> 17;
    m_noiseState ^= m_noiseState << 5;
    return static_cast<float>(m_noiseState) / 2147483648.0f - 1.0f;
}

float Oscillator::Next(double frequency, double sampleRate) {
    const double step = std::clamp(frequency / sampleRate, 0.0, 0.5);
    const double phase = m_phase;
    m_phase += step;
    const bool wrapped = m_phase >= 1.0;
    m_phase -= std::floor(m_phase);

    double value = 0.0;
    switch (m_wave) {
    case Waveform::Sine:
        value = std::sin(2.0 * std::numbers::pi * phase);
        break;
    case Waveform::Triangle:
        value = phase < 0.25 ? 4.0 * phase : phase < 0.75 ? 2.0 - 4.0 * phase : 4.0 * phase - 4.0;
        break;
    case Waveform::Saw:
        value = 2.0 * phase - 1.0 - PolyBlep(phase, step);
        break;
    case Waveform::Square: {
        value = phase < m_duty ? 1.0 : -1.0;
        value += PolyBlep(phase, step);
        value -= PolyBlep(std::fmod(phase + 1.0 - m_duty, 1.0), step);
        // A square wave that is not half high carries a constant offset; remove it.
        value -= 2.0 * m_duty - 1.0;
        break;
    }
    case Waveform::Noise:
        if (frequency <= 0.0 || frequency >= sampleRate || wrapped) {
            m_heldNoise = NextNoise();
        }
        value = m_heldNoise;
        break;
    }
    return static_cast<float>(value);
}

} // namespace engine
