/*
 * Makes clips and measures or exports their samples. Both factories end in the private
 * constructor, which checks the format: FromPcm16 scales its input to floats and passes it on to
 * FromFloat. ToPcm16 goes the other way for the device, and the measuring methods only read the
 * samples.
 */
#include "engine/audio/AudioClip.hpp"

#include "engine/core/Assert.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples)
    : m_name(std::move(name)), m_channels(channels), m_sampleRate(sampleRate), m_samples(std::move(samples)) {
    ZET_ASSERT(channels == 1 || channels == 2, "AudioClip: channels must be 1 (mono) or 2 (stereo)");
    ZET_ASSERT(sampleRate > 0, "AudioClip: the sample rate must be positive");
    // Five samples of stereo fail, six pass as three frames; frameCount() relies on this to divide
    // without a remainder.
    ZET_ASSERT(m_samples.size() % static_cast<std::size_t>(channels) == 0,
               "AudioClip: the sample count must be a whole number of frames");
}

std::shared_ptr<const AudioClip> AudioClip::FromFloat(std::string name, int channels, int sampleRate,
                                                      std::vector<float> samples) {
    // make_shared cannot reach the private constructor, hence the plain `new`.
    return std::shared_ptr<const AudioClip>(
        new AudioClip(std::move(name), channels, sampleRate, std::move(samples)));
}

std::shared_ptr<const AudioClip> AudioClip::FromPcm16(std::string name, int channels, int sampleRate,
                                                      std::span<const std::int16_t> samples) {
    std::vector<float> converted(samples.size());
    // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1.
    std::transform(samples.begin(), samples.end(), converted.begin(),
                   [](std::int16_t sample) { return static_cast<float>(sample) / 32768.0f; });
    return FromFloat(std::move(name), channels, sampleRate, std::move(converted));
}

float AudioClip::Peak() const {
    float peak = 0.0f;
    for (const float sample : m_samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

float AudioClip::Rms() const {
    if (m_samples.empty()) {
        return 0.0f;
    }
    // Summed in double, since a float total would lose small squares over a long clip.
    double sum = 0.0;
    for (const float sample : m_samples) {
        sum += static_cast<double>(sample) * sample;
    }
    return static_cast<float>(std::sqrt(sum / static_cast<double>(m_samples.size())));
}

std::vector<std::int16_t> AudioClip::ToPcm16() const {
    std::vector<std::int16_t> pcm(m_samples.size());
    std::transform(m_samples.begin(), m_samples.end(), pcm.begin(), [](float sample) {
        // The factor is 32767 so that 1.0 still fits 16 bits; a sample read as -32768 therefore
        // comes back as -32767. Clamping comes first because casting a float outside the range is
        // undefined.
        const float scaled = std::round(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
        return static_cast<std::int16_t>(scaled);
    });
    return pcm;
}

} // namespace engine
