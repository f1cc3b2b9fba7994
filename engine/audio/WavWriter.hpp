#pragma once
// Writes clips as WAV files (RIFF, 16-bit signed PCM, mono or stereo), the format every audio
// player and editor opens, so synthesised sounds can be listened to and checked outside the game.

#include "engine/audio/AudioClip.hpp"

#include <filesystem>
#include <string>

namespace engine {

class WavWriter {
public:
    // The complete file contents: a 44-byte header followed by little-endian samples.
    static std::string Encode(const AudioClip& clip);
    // Writes atomically (the old file stays whole if the write fails); false, with an error logged,
    // on failure.
    static bool Write(const AudioClip& clip, const std::filesystem::path& path);
};

} // namespace engine
