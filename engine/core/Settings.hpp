#pragma once
// The persistent key-value settings store: strings, integers and floats by key, kept as JSON in
// "settings.json" inside the persistent data folder. A store that cannot be read (not a regular
// file, larger than MAX_FILE_BYTES, not a JSON object) is moved aside (kept, not deleted), an error is
// logged, and the store starts empty.

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Settings {
public:
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the store to disk now; the engine also saves a changed store when it shuts down.
    static bool Save();
    // Saves only when a value changed since the store was loaded or last saved.
    static bool SaveIfChanged();

    // The largest store file read; a larger one is unreadable.
    static constexpr std::size_t MAX_FILE_BYTES = 1u << 20;

    // Loads the store from a file (the engine does this at start-up).
    static void Load(const std::filesystem::path& file);

private:
    using Value = std::variant<std::string, int, float>;
    static std::map<std::string, Value, std::less<>>& values();
    static std::filesystem::path& file();
    static bool& changed();
};

} // namespace engine
