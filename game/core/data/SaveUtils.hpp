#pragma once
// The file layer of the saved game and of the editor's maps: JSON records in files, named either
// inside the persistent data folder (the "Internal" operations) or by a full path.
//
// Writes replace the file atomically (engine::TextFile), so a crash or a full disk during a save
// leaves the old file whole. Reads never fail the caller: a missing file gives the caller's default;
// a file that cannot be read as a JSON object is moved aside (kept for the player, never deleted),
// logged as an error, and also gives the default, so the next save cannot overwrite what may still
// be rescued. When even the move fails, the file stays where it is and this run writes nothing over
// it (its saves return false), which the error line says. Reading a file first removes the
// temporary files that interrupted saves of it left.
//
// A record type takes part through `to_json(nlohmann::ordered_json&, const T&)` for writing (the
// ordered form keeps members in declaration order), `from_json` for loading, and
// `PopulateFromJson(const nlohmann::json&, T&, const std::string& where)` for overlaying.

#include "engine/core/Log.hpp"
#include "engine/core/TextFile.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class SaveUtils {
public:
    static std::filesystem::path InternalPath(std::string_view fileName);

    // Compact JSON, replacing the file; false (with an error logged) when it could not be written.
    template <class T> static bool InternalSaveJson(std::string_view fileName, const T& savingObject) {
        return WriteJson(InternalPath(fileName), nlohmann::ordered_json(savingObject), COMPACT);
    }
    template <class T> static T InternalLoadJson(std::string_view fileName, T defaultObject) {
        return LoadJson(InternalPath(fileName), std::move(defaultObject));
    }
    // Overlays the file's members onto `obj` when the file exists and holds a JSON object.
    template <class T> static T PopulateJson(std::string_view fileName, T obj) {
        const std::filesystem::path path = InternalPath(fileName);
        if (const std::optional<nlohmann::json> root = ReadJsonObject(path)) {
            PopulateFromJson(*root, obj, path.filename().string() + ":");
        }
        return obj;
    }
    static bool InternalDelete(std::string_view fileName);

    // Indented JSON, replacing the file.
    template <class T> static bool SaveJson(const std::filesystem::path& filePath, const T& savingObject) {
        return WriteJson(filePath, nlohmann::ordered_json(savingObject), INDENTED);
    }
    template <class T> static T LoadJson(const std::filesystem::path& filePath, T defaultObject) {
        const std::optional<nlohmann::json> root = ReadJsonObject(filePath);
        if (!root) {
            return defaultObject;
        }
        try {
            return root->get<T>();
        } catch (const nlohmann::json::exception& error) {
            engine::Log::Error("SaveUtils: " + filePath.string() + " does not hold the expected record (" +
                               error.what() + "); the default is used");
            return defaultObject;
        }
    }
    static bool Delete(const std::filesystem::path& filePath);

    // The largest saved game or map read; a larger file counts as damaged.
    static constexpr std::size_t MAX_FILE_BYTES = engine::TextFile::MAX_BYTES;

    // The JSON object a file holds: nothing when the file is missing, and nothing (with the file
    // moved aside and an error logged) when it is damaged: not a regular file, larger than
    // MAX_FILE_BYTES, unreadable, or not a JSON object.
    static std::optional<nlohmann::json> ReadJsonObject(const std::filesystem::path& path);
    // `indent` as nlohmann's dump: COMPACT for one line, INDENTED for two spaces per level.
    static bool WriteJson(const std::filesystem::path& path, const nlohmann::ordered_json& value, int indent);

    static constexpr int COMPACT = -1;
    static constexpr int INDENTED = 2;
};
