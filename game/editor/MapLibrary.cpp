/*
 * Keeps the player's maps as one file each in a folder under the persistent data path. A typed
 * name is lowered by Normalize and judged by NameProblem; MapPathOf and FileOf then join it into a
 * path unchecked, so those two steps belong before them. Listing reads and parses each map file to
 * tell damaged ones. File errors are logged or skipped over, not thrown.
 */
#include "game/editor/MapLibrary.hpp"

#include "game/levels/MapData.hpp"

#include "engine/core/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/TextFile.hpp"
#include "engine/core/Utf8.hpp"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// UTF-8 lead and continuation bytes of the Cyrillic capitals: U+0401 and U+0410..U+042F.
constexpr unsigned char CYRILLIC_LEAD = 0xD0;
constexpr unsigned char CYRILLIC_SMALL_LEAD = 0xD1;

} // namespace

// Works on bytes in place: each capital is replaced by a small letter of the same length, so the
// indexes stay right. Letters outside Latin and Russian are left as they are.
std::string MapLibrary::Normalize(std::string_view typed) {
    std::string name(typed);
    for (std::size_t i = 0; i < name.size(); ++i) {
        auto byte = static_cast<unsigned char>(name[i]);
        if (byte >= 'A' && byte <= 'Z') {
            name[i] = static_cast<char>(byte - 'A' + 'a');
            continue;
        }
        // A lead byte at the very end has no second byte to read and is left for NameProblem to
        // refuse as invalid UTF-8.
        if (byte != CYRILLIC_LEAD || i + 1 >= name.size()) {
            continue;
        }
        const auto next = static_cast<unsigned char>(name[i + 1]);
        if (next >= 0x90 && next <= 0x9F) { // А..П -> а..п
            name[i + 1] = static_cast<char>(next + 0x20);
        } else if (next >= 0xA0 && next <= 0xAF) { // Р..Я -> р..я
            // The small letters from U+0440 on have another lead byte, so both bytes change: D0 A0
            // becomes D1 80.
            name[i] = static_cast<char>(CYRILLIC_SMALL_LEAD);
            name[i + 1] = static_cast<char>(next - 0x20);
        } else if (next == 0x81) { // Ё -> ё
            name[i] = static_cast<char>(CYRILLIC_SMALL_LEAD);
            name[i + 1] = static_cast<char>(0x91);
        }
        // Steps over the second byte of the pair.
        ++i;
    }
    return name;
}

// Gives the text key of the first rule broken, or nothing for a usable name.
std::optional<std::string> MapLibrary::NameProblem(std::string_view name) {
    if (name.find_first_not_of(' ') == std::string_view::npos) {
        return "ui.dialog.map_editor.name_empty";
    }
    // The unsigned cast matters: where char is signed, the bytes of Cyrillic letters are negative
    // and would pass for control characters.
    if (!engine::IsValidUtf8(name) || std::any_of(name.begin(), name.end(), [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return byte < 0x20 || byte == 0x7F;
        })) {
        return "ui.dialog.map_editor.name_control";
    }
    // Two dots are refused anywhere, so "a..b" is too; a single dot is allowed.
    if (name.find_first_of("/\\") != std::string_view::npos || name.find("..") != std::string_view::npos) {
        return "ui.dialog.map_editor.name_path";
    }
    // Bytes, not letters: a Cyrillic letter counts as two.
    if (name.size() > MAX_NAME_BYTES) {
        return "ui.dialog.map_editor.name_long";
    }
    return std::nullopt;
}

fs::path MapLibrary::Folder() {
    return engine::Application::persistentDataPath() / MAPS_PATH;
}

std::string MapLibrary::MapPathOf(std::string_view name) {
    return std::string(MAPS_PATH) + "/" + std::string(name) + std::string(EXTENSION);
}

std::vector<MapLibrary::Entry> MapLibrary::List() {
    std::vector<Entry> entries;
    const fs::path folder = Folder();
    std::error_code error;
    fs::create_directories(folder, error);
    // An error ends the loop, but the entries found so far are still returned.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::path& path = it->path();
        if (path.extension() != EXTENSION) {
            continue;
        }
        const engine::ReadResult<std::string> text = engine::TextFile::Read(path, MAX_MAP_BYTES);
        const bool damaged = !text || MapData::Read(*text, path.string()).damaged;
        entries.push_back({path.stem().string(), path, damaged});
    }
    if (error) {
        engine::Log::Error("MapLibrary: the maps folder " + folder.string() +
                           " cannot be listed: " + error.message());
    }
    // Directory order is unspecified. Names compare as text, so "level 10" comes before "level 2".
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return entries;
}

fs::path MapLibrary::FileOf(std::string_view name) {
    return engine::Application::persistentDataPath() / MapPathOf(name);
}

bool MapLibrary::Delete(const fs::path& file) {
    std::error_code error;
    // A file already gone gives false without an error, so nothing is logged.
    const bool removed = fs::remove(file, error);
    if (error) {
        engine::Log::Error("MapLibrary: the map " + file.string() + " cannot be deleted: " + error.message());
    }
    return removed;
}

int MapLibrary::CopyLevels(const std::vector<LevelItemData>& levels) {
    int written = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (!levels[i].m_mapAsset) {
            continue;
        }
        // Numbered by place in the list, so a skipped level keeps its number: index 2 is always
        // "level 3".
        const std::filesystem::path file = FileOf("level " + std::to_string(i + 1));
        std::error_code error;
        // An existing map is kept, so copying again does not overwrite the player's changes.
        if (fs::exists(file, error) || error) {
            continue;
        }
        const MapData::ReadResult map = MapData::Read(levels[i].m_mapAsset->text, levels[i].m_mapAsset->name);
        if (!map.damaged && engine::TextFile::WriteAtomically(file, map.data.ToJson())) {
            ++written;
        }
    }
    return written;
}
