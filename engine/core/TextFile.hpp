#pragma once
// Whole-file text reads and writes for the files the game keeps (saved game, settings, maps).
// Writes are atomic: the text goes to a temporary file of its own in the same folder, is flushed to
// disk and then renamed over the old file, so a crash or a full disk never leaves a truncated file
// behind, and concurrent writers each leave a whole file (the last one wins).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TextFile {
public:
    // The whole file, or nothing when it is missing or unreadable.
    static std::optional<std::string> Read(const std::filesystem::path& path);
    // Writes atomically, creating the folder when needed; false (with an error logged) on failure,
    // in which case the old file is untouched.
    static bool WriteAtomically(const std::filesystem::path& path, std::string_view text);
    // Renames a damaged file to "<name>.broken-<n>" beside it so it is kept for the player;
    // returns the new path, or nothing when the rename failed.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path);
};

} // namespace engine
