#pragma once
// A clip: a block of PCM audio held in memory, ready to be played by sources or written to a file.
//
// Samples are kept as 32-bit floats in [-1, 1], interleaved by channel (left, right for stereo),
// whatever the format they came from; the device converts them once when it first plays the clip.
// A clip never changes after it is made, so one clip is shared by every source that plays it.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // `samples` are interleaved; their count must be a multiple of `channels` (1 or 2).
    static std::shared_ptr<const AudioClip> FromFloat(std::string name, int channels, int sampleRate,
                                                      std::vector<float> samples);
    static std::shared_ptr<const AudioClip> FromPcm16(std::string name, int channels, int sampleRate,
                                                      std::span<const std::int16_t> samples);

    const std::string& name() const { return m_name; }
    int channels() const { return m_channels; }
    // Frames per second.
    int sampleRate() const { return m_sampleRate; }
    // One frame holds one sample per channel.
    std::size_t frameCount() const { return m_samples.size() / static_cast<std::size_t>(m_channels); }
    // Seconds.
    float length() const { return static_cast<float>(frameCount()) / static_cast<float>(m_sampleRate); }
    std::span<const float> samples() const { return m_samples; }

    // The largest absolute sample value; 1 or more means the clip clips.
    float Peak() const;
    // Root mean square over all samples; 0 for a silent clip.
    float Rms() const;
    // The samples as signed 16-bit PCM, rounded and saturated.
    std::vector<std::int16_t> ToPcm16() const;

private:
    AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples);

    std::string m_name;
    int m_channels;
    int m_sampleRate;
    std::vector<float> m_samples;
};

} // namespace engine
