#pragma once
// Puts the platform systems of one run into the engine (drawing, input, physics, sound, network),
// headless or windowed as the options say.

#include "app/RunnerOptions.hpp"

#include <filesystem>

namespace engine {
class Engine;
}

// False, after a clear error line, when a required system cannot start (no window, say).
bool InstallPlatform(engine::Engine& engine, const RunnerOptions& options);
// Saves the next drawn frame as a PNG.
void RequestScreenshot(engine::Engine& engine, const std::filesystem::path& path);
// Writes every synthesised sound and music loop into `directory` as WAV files.
bool ExportSounds(const std::filesystem::path& directory);
