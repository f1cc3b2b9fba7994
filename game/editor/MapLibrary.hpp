#pragma once
// The player's maps: one file per map, "<name>.map" in the folder "Maps" of the persistent data
// folder, listed by file name. Names are lower-cased before use, and a name that could leave the
// folder or name something other than one plain file is refused: empty or blank, with a path
// separator, "..", a control character, malformed UTF-8, or longer than MAX_NAME_BYTES.
//
// The hand-made levels can be copied in as maps of their own.
//
// Listing reads every map and marks the ones that cannot be read as damaged, so the list can show
// them and offer to delete them; nothing on disk is changed by listing but the folder's creation.

#include "game/core/data/LevelViewData.hpp"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class MapLibrary {
public:
    static constexpr std::string_view MAPS_PATH = "Maps";
    static constexpr std::string_view EXTENSION = ".map";
    static constexpr std::size_t MAX_NAME_BYTES = 64;
    // The largest map file read; a map of the editor's largest useful size is far below.
    static constexpr std::size_t MAX_MAP_BYTES = 16u << 20;

    struct Entry {
        std::string name;
        std::filesystem::path path;
        // The file cannot be read whole: missing parts, not JSON, too large, not a regular file.
        bool damaged = false;
    };

    // Lower-cases the Latin and Cyrillic letters; other text is kept as typed.
    static std::string Normalize(std::string_view typed);
    // The localization key of why a (normalized) name is refused, or none for a good name.
    static std::optional<std::string> NameProblem(std::string_view name);

    static std::filesystem::path Folder();
    // The map path of a good name, relative to the persistent data folder ("Maps/<name>.map"), as the
    // editor and the map test are told it through scene mail.
    static std::string MapPathOf(std::string_view name);
    // Every ".map" file in the folder (created when missing), by name; temporary files of writes and
    // damaged files kept aside are not maps.
    static std::vector<Entry> List();
    // The file of a good name, in the folder.
    static std::filesystem::path FileOf(std::string_view name);
    // Removes a map file; false (logged when it failed) when there was none or it could not be removed.
    static bool Delete(const std::filesystem::path& file);
    // Copies the hand-made levels into the folder as maps named "level N" (N from 1, in catalogue
    // order), so they can be opened, learnt from and changed; a map of that name already there is kept.
    // The number of maps written.
    static int CopyLevels(const std::vector<LevelItemData>& levels);
};
