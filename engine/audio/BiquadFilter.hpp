#pragma once
// A second-order (biquad) filter that shapes the tone of a synthesised note: low-pass to soften,
// high-pass to thin out, band-pass to keep a band around the cutoff. The cutoff may change while
// the filter runs (a filter sweep); the state carries over, so the sweep is smooth.

namespace engine {

enum class FilterType { None, LowPass, HighPass, BandPass };

class BiquadFilter {
public:
    explicit BiquadFilter(FilterType type) : m_type(type) {}

    // `cutoff` in Hz (kept below the Nyquist frequency), `q` the resonance (0.707 is flat).
    void SetCutoff(double cutoff, double q, double sampleRate);
    float Process(float input);

private:
    FilterType m_type;
    double m_b0 = 1.0, m_b1 = 0.0, m_b2 = 0.0, m_a1 = 0.0, m_a2 = 0.0;
    double m_z1 = 0.0, m_z2 = 0.0; // transposed direct form II state
};

} // namespace engine
