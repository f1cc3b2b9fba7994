/*
 * Parses a complete WAV file held in memory, reading a fixed 44-byte header at known offsets and
 * then the 16-bit samples behind it. The checks run from the file's length to its tags, format and
 * data size, and the first one that fails stores its reason and ends the parse. Their order
 * matters, since the length check makes the later reads and subtractions valid.
 */
#include "WavFile.hpp"

namespace {

// Little-endian, low byte first: 0x44 0xAC reads as 0xAC44 = 44100. The cast to uint8_t comes
// first because char may be signed, and a byte such as 0xAC would then set all the higher bits.
// The caller must make sure that at + 1 is inside the view.
std::uint32_t U16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint8_t>(bytes[at]) |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 1])) << 8;
}

std::uint32_t U32(std::string_view bytes, std::size_t at) {
    return U16(bytes, at) | U16(bytes, at + 2) << 16;
}

} // namespace

std::optional<WavFile> WavFile::Parse(std::string_view bytes, std::string& error) {
    const auto fail = [&error](const char* why) {
        error = why;
        return std::nullopt;
    };
    // Below 44 bytes the fixed offsets would run past the end, and the size - 8 and size - 44 used
    // further down could wrap around.
    if (bytes.size() < 44) {
        return fail("shorter than a WAV header");
    }
    // The tags must sit at exactly these offsets, so a file with an extra chunk before "data" is
    // refused too.
    if (bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE" || bytes.substr(12, 4) != "fmt " ||
        bytes.substr(36, 4) != "data") {
        return fail("chunk tags are not RIFF/WAVE/fmt /data");
    }
    // The RIFF size leaves out its own tag and size field: a 56-byte file stores 48.
    if (U32(bytes, 4) != bytes.size() - 8) {
        return fail("RIFF size does not match the file size");
    }
    if (U32(bytes, 16) != 16 || U16(bytes, 20) != 1) {
        return fail("format chunk is not plain integer PCM");
    }
    WavFile file;
    file.channels = static_cast<int>(U16(bytes, 22));
    file.sampleRate = static_cast<int>(U32(bytes, 24));
    const std::uint32_t bits = U16(bytes, 34);
    if ((file.channels != 1 && file.channels != 2) || bits != 16 || file.sampleRate <= 0) {
        return fail("not 16-bit mono or stereo");
    }
    if (U16(bytes, 32) != static_cast<std::uint32_t>(file.channels * 2) ||
        U32(bytes, 28) != static_cast<std::uint32_t>(file.sampleRate * file.channels * 2)) {
        return fail("block align or byte rate disagree with channels and rate");
    }
    const std::uint32_t dataBytes = U32(bytes, 40);
    // Whole frames means a multiple of 2 bytes for mono and 4 for stereo. It also keeps the count
    // even, so the loop below can read two bytes at each position.
    if (dataBytes != bytes.size() - 44 || dataBytes % (2u * static_cast<std::uint32_t>(file.channels)) != 0) {
        return fail("data size is not the rest of the file in whole frames");
    }
    for (std::size_t at = 44; at < bytes.size(); at += 2) {
        file.samples.push_back(static_cast<std::int16_t>(U16(bytes, at)));
    }
    return file;
}
