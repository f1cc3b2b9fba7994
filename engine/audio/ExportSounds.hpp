#pragma once
// Writes every sound of the game as a WAV file so a person can listen to it: each recipe in
// `recipeDirectory` becomes "<name>.wav" in `outputDirectory` (created when missing). Each file
// written is logged with its length, channels, peak and loudness (RMS).
//
// True when at least one recipe was found and every recipe was read and written.

#include <filesystem>

namespace engine {

bool ExportSounds(const std::filesystem::path& recipeDirectory, const std::filesystem::path& outputDirectory);

} // namespace engine
