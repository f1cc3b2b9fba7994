/*
 * Carries out the file work behind the load and save templates. ReadJsonObject and WriteJson share
 * the set in Kept: a damaged file that cannot be moved is entered by the read, and the write then
 * refuses that path. The protection therefore depends on a file being read before it is first
 * saved.
 */
#include "game/core/data/SaveUtils.hpp"

#include "engine/core/Application.hpp"
#include "engine/core/JsonReader.hpp"
#include "engine/core/TextFile.hpp"

#include <set>
#include <system_error>

std::filesystem::path SaveUtils::InternalPath(std::string_view fileName) {
    return engine::Application::persistentDataPath() / fileName;
}

bool SaveUtils::InternalDelete(std::string_view fileName) {
    return Delete(InternalPath(fileName));
}

bool SaveUtils::Delete(const std::filesystem::path& filePath) {
    std::error_code error;
    // Removing a file that does not exist sets no error, so Delete returns true for it.
    std::filesystem::remove(filePath, error);
    if (error) {
        engine::Log::Error("SaveUtils: could not delete " + filePath.string() + ": " + error.message());
        return false;
    }
    return true;
}

namespace {

// Damaged files that could not be moved aside: the only copy of what they hold, never written over
// in this run.
std::set<std::filesystem::path>& Kept() {
    // Paths compare by their spelling, not by the file they reach, so reads and writes must name a
    // file the same way. InternalPath gives both the same form.
    static std::set<std::filesystem::path> paths;
    return paths;
}

void MoveDamagedFileAside(const std::filesystem::path& path, const engine::ReadError& problem) {
    if (const std::optional<std::filesystem::path> aside = engine::TextFile::MoveAside(path)) {
        engine::Log::Error("SaveUtils: " + problem.Line() + "; it was kept as " + aside->string() +
                           " and the defaults are used");
        return;
    }
    Kept().insert(path);
    engine::Log::Error(
        "SaveUtils: " + problem.Line() +
        "; it could not be moved aside, so the defaults are used and nothing is saved over it");
}

} // namespace

std::optional<nlohmann::json> SaveUtils::ReadJsonObject(const std::filesystem::path& path) {
    engine::TextFile::RemoveStaleTemporaries(path);
    const engine::ReadResult<std::string> text = engine::TextFile::Read(path, MAX_FILE_BYTES);
    if (!text) {
        // A missing file holds nothing to rescue, so it is neither moved nor logged.
        if (!text.error().missing) {
            MoveDamagedFileAside(path, text.error());
        }
        return std::nullopt;
    }
    engine::ReadResult<nlohmann::json> root = engine::JsonReader::ParseObject(*text, path.string());
    if (!root) {
        MoveDamagedFileAside(path, root.error());
        return std::nullopt;
    }
    return std::move(*root);
}

bool SaveUtils::WriteJson(const std::filesystem::path& path, const nlohmann::ordered_json& value,
                          int indent) {
    // Strings that are not valid UTF-8 are written with replacement characters rather than failing
    // the whole save.
    if (Kept().contains(path)) {
        // Nothing is logged here; the error was reported when the path entered the set.
        return false;
    }
    // The whole text is built before the file is touched. The false argument keeps non-ASCII
    // characters as UTF-8 instead of escaping them.
    const std::string text = value.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    return engine::TextFile::WriteAtomically(path, text);
}
