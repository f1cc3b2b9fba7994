#pragma once
// A strict reader of the WAV files the engine writes, for tests: it checks every header field
// against the others and against the file's size, so a malformed file is caught, not guessed at.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct WavFile {
    int channels = 0;
    int sampleRate = 0;
    std::vector<std::int16_t> samples;

    // The parsed file, or none with `error` saying which rule the bytes break.
    static std::optional<WavFile> Parse(std::string_view bytes, std::string& error);
};
