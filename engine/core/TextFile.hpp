#pragma once
// Whole-file text reads and writes for the files the game keeps (saved game, settings, maps).
// Reads take only regular files and only up to a limit, so a named pipe, a device or a file that
// never ends cannot hang or flood the game. Writes are atomic: the text goes to a temporary file of its own
// in the same folder, is flushed to disk and then renamed over the old file, so a crash or a full disk never
// leaves a truncated file behind, and concurrent writers each leave a whole file (the last one wins).

#include "engine/core/ReadResult.hpp"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TextFile {
public:
    // Bytes a read takes when its caller names no smaller limit: generous for saves and maps.
    static constexpr std::size_t MAX_BYTES = 64u << 20;

    // The whole file, or why not: it is missing (`ReadError::missing`), "is not a regular file",
    // "is too large (more than <limit> bytes)", or cannot be opened or read.
    static ReadResult<std::string> Read(const std::filesystem::path& path, std::size_t limit = MAX_BYTES);
    // Writes atomically, creating the folder when needed; false (with an error logged) on failure,
    // in which case the old file is untouched.
    static bool WriteAtomically(const std::filesystem::path& path, std::string_view text);
    // Renames a damaged file to "<name>.broken-<n>" beside it so it is kept for the player, with n
    // one past the highest in use (the names never run out, no earlier copy is replaced); returns
    // the new path, or nothing (with an error logged) when the rename failed.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path);
    // Removes the temporary files that writes of `path` left behind when their process died before
    // the rename; those of processes that still run are kept. Returns how many were removed.
    static int RemoveStaleTemporaries(const std::filesystem::path& path);
};

} // namespace engine
