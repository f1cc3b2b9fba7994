/*
 * Builds a whole WAV file in memory, header first and then the samples, and hands it to TextFile
 * to be stored. The header carries byte counts, so the samples are converted before anything is
 * written.
 */
#include "engine/audio/WavWriter.hpp"

#include "engine/core/TextFile.hpp"

#include <cstdint>

namespace engine {

namespace {

// Low byte first, as RIFF requires, whatever the byte order of the machine.
void PutU16(std::string& out, std::uint32_t value) {
    out.push_back(static_cast<char>(value & 0xFFu));
    out.push_back(static_cast<char>((value >> 8) & 0xFFu));
}

void PutU32(std::string& out, std::uint32_t value) {
    PutU16(out, value & 0xFFFFu);
    PutU16(out, value >> 16);
}

} // namespace

std::string WavWriter::Encode(const AudioClip& clip) {
    constexpr std::uint32_t BYTES_PER_SAMPLE = 2;
    const auto channels = static_cast<std::uint32_t>(clip.channels());
    const auto sampleRate = static_cast<std::uint32_t>(clip.sampleRate());
    const std::vector<std::int16_t> pcm = clip.ToPcm16();
    const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * BYTES_PER_SAMPLE);

    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own 8 bytes of tag and length, hence 36 rather than 44.
    PutU32(out, 36 + dataBytes);
    out += "WAVE";
    out += "fmt ";
    PutU32(out, 16); // size of the format chunk
    PutU16(out, 1);  // integer PCM
    PutU16(out, channels);
    PutU32(out, sampleRate);
    PutU32(out, sampleRate * channels * BYTES_PER_SAMPLE); // bytes per second
    PutU16(out, channels * BYTES_PER_SAMPLE);              // bytes per frame
    PutU16(out, BYTES_PER_SAMPLE * 8);                     // bits per sample
    out += "data";
    PutU32(out, dataBytes);
    for (const std::int16_t sample : pcm) {
        // The cast keeps the bit pattern of negative samples: -2 becomes 0xFFFE, stored as FE FF.
        PutU16(out, static_cast<std::uint16_t>(sample));
    }
    return out;
}

bool WavWriter::Write(const AudioClip& clip, const std::filesystem::path& path) {
    return TextFile::WriteAtomically(path, Encode(clip));
}

} // namespace engine
