#pragma once
// A sound source for the synthesiser: one periodic waveform or noise, advanced sample by sample.
//
// Square and saw use band-limited steps (PolyBLEP) so high notes do not alias into a harsh buzz.
// Noise is white, or "held" noise that keeps each random value for one period of its frequency,
// which gives the gritty, pitched noise of retro explosions. The noise stream is seeded, so a recipe
// always renders to the same samples.

#include <cstdint>

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

class Oscillator {
public:
    // `duty` is the fraction of a square wave's period spent high, 0 to 1.
    Oscillator(Waveform wave, float duty, std::uint32_t seed);

    // The next sample, in [-1, 1], at `frequency` Hz. For noise the frequency is the hold rate;
    // 0 (or anything at or above the sample rate) gives white noise.
    float Next(double frequency, double sampleRate);

private:
    float NextNoise();

    Waveform m_wave;
    double m_duty;
    double m_phase = 0.0; // fraction of the current period, 0 to 1
    std::uint32_t m_noiseState;
    float m_heldNoise = 0.0f;
};

} // namespace engine
