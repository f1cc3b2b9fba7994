/*
 * Keeps the settings in one process-wide map and copies it to and from a JSON file. Load records
 * the path, empties the map and fills it from disk; the getters and setters then work on memory
 * alone, and Save writes the whole map back to the recorded path. The map, the path and the
 * changed flag are function-local statics that these methods share without locking. Load has to
 * run first, because it discards earlier values and Save has no destination until then.
 */
#include "engine/core/Settings.hpp"

#include "engine/core/JsonReader.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/TextFile.hpp"

#include <nlohmann/json.hpp>

namespace engine {

// Built on first use, so a call made while another file's statics are initialised still finds a
// live map. The transparent comparator lets lookups take a string_view without building a string.
std::map<std::string, Settings::Value, std::less<>>& Settings::values() {
    static std::map<std::string, Value, std::less<>> instance;
    return instance;
}

std::filesystem::path& Settings::file() {
    static std::filesystem::path instance;
    return instance;
}

bool& Settings::changed() {
    static bool instance = false;
    return instance;
}

namespace {

// A store that cannot be read is kept beside its place, so saving cannot overwrite it.
void KeepUnreadableStore(const std::filesystem::path& path, const ReadError& error) {
    // The move comes before the log entry so that the message can name where the copy went.
    const auto aside = TextFile::MoveAside(path);
    Log::Error("The settings store is unreadable: " + error.Line() + "; it was kept as " +
               (aside ? aside->string() : std::string("(could not be moved)")) + " and defaults are used");
}

// A value the store cannot hold is left out, so its key reads as the caller's default.
void RefuseValue(const std::filesystem::path& path, const std::string& key, const nlohmann::json& value) {
    Log::Error("The settings store " + path.string() + ": \"" + key + "\" holds " + value.dump() +
               ", which is out of range; the default is used");
}

// Yields null both for an absent key and for a value of another type, so nothing is converted:
// GetInt on a key stored as the float 2.0 returns the caller's default. The pointer refers into
// the map, so the getters copy from it at once.
template <class T, class Map> const T* Find(const Map& map, std::string_view key) {
    const auto found = map.find(key);
    return found != map.end() ? std::get_if<T>(&found->second) : nullptr;
}

} // namespace

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = Find<std::string>(values(), key);
    return value != nullptr ? *value : std::string(defaultValue);
}

int Settings::GetInt(std::string_view key, int defaultValue) {
    const int* value = Find<int>(values(), key);
    return value != nullptr ? *value : defaultValue;
}

float Settings::GetFloat(std::string_view key, float defaultValue) {
    const float* value = Find<float>(values(), key);
    return value != nullptr ? *value : defaultValue;
}

void Settings::SetString(std::string_view key, std::string value) {
    // Replaces the stored type along with the value, so after this GetInt on the same key reads
    // its default. The flag is set even when the new value equals the old one.
    values().insert_or_assign(std::string(key), std::move(value));
    changed() = true;
}

void Settings::SetInt(std::string_view key, int value) {
    values().insert_or_assign(std::string(key), value);
    changed() = true;
}

void Settings::SetFloat(std::string_view key, float value) {
    values().insert_or_assign(std::string(key), value);
    changed() = true;
}

bool Settings::HasKey(std::string_view key) {
    return values().find(key) != values().end();
}

void Settings::DeleteKey(std::string_view key) {
    // Deleting an absent key leaves the flag alone, so it causes no write later.
    if (const auto found = values().find(key); found != values().end()) {
        values().erase(found);
        changed() = true;
    }
}

void Settings::DeleteAll() {
    values().clear();
    changed() = true;
}

bool Settings::Save() {
    if (file().empty()) {
        return false;
    }
    nlohmann::json json = nlohmann::json::object();
    for (const auto& entry : values()) {
        // Each value is written as its own JSON type, so the integer 3 is stored as 3 and the
        // float 3 as 3.0, which is how Load tells them apart.
        std::visit([&json, &entry](const auto& v) { json[entry.first] = v; }, entry.second);
    }
    const bool saved = TextFile::WriteAtomically(file(), json.dump(2));
    // A failed write leaves the flag set, so the next SaveIfChanged tries again.
    changed() = changed() && !saved;
    return saved;
}

bool Settings::SaveIfChanged() {
    // With nothing changed this reports success without touching the disk, even when no path is
    // set.
    return !changed() || Save();
}

void Settings::Load(const std::filesystem::path& path) {
    // The path is recorded before anything can fail, so a later Save has a destination even when
    // the file is absent or unreadable.
    file() = path;
    values().clear();
    changed() = false;
    TextFile::RemoveStaleTemporaries(path);
    const ReadResult<std::string> text = TextFile::Read(path, MAX_FILE_BYTES);
    if (!text) {
        // A missing file is the normal first run: the store stays empty and nothing is logged.
        if (!text.error().missing) {
            KeepUnreadableStore(path, text.error());
        }
        return;
    }
    const ReadResult<nlohmann::json> json = JsonReader::ParseObject(*text, path.string());
    if (!json) {
        KeepUnreadableStore(path, json.error());
        return;
    }
    for (const auto& [key, value] : json->items()) {
        // Booleans, nulls, arrays and objects match no branch and are not loaded.
        if (value.is_string()) {
            values().insert_or_assign(key, value.get<std::string>());
        } else if (value.is_number_integer()) {
            // Integers are tested before numbers in general, since is_number() is true for them
            // too and would turn them into floats.
            if (const std::optional<int> number = JsonReader::AsInt(value, false)) {
                values().insert_or_assign(key, *number);
            } else {
                RefuseValue(path, key, value);
            }
        } else if (value.is_number()) {
            if (const std::optional<float> number = JsonReader::AsFloat(value)) {
                values().insert_or_assign(key, *number);
            } else {
                RefuseValue(path, key, value);
            }
        }
    }
}

} // namespace engine
