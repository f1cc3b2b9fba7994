/*
 * Holds one language's flat key-to-text table and swaps it as a whole when the language changes. A
 * change sets the name, loads the CSV file of that name through the grid splitter, stores the name
 * in the settings and then tells the listeners. Lookups read only the table in memory and answer
 * with a marker text when they find nothing.
 */
#include "game/core/localization/LocalizationService.hpp"

#include "game/core/localization/SystemLanguage.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"
#include "engine/core/Settings.hpp"

namespace Kelp::Localization {

namespace {

// The keys come out sorted, because the map is ordered.
std::vector<std::string> KeysOf(const LocalizationService::Library& library) {
    std::vector<std::string> keys;
    keys.reserve(library.size());
    for (const auto& entry : library) {
        keys.push_back(entry.first);
    }
    return keys;
}

} // namespace

void LocalizationService::Localization(std::string name) {
    _localization = std::move(name);
    // The name must be set first, since the loader builds its file path from it.
    m_localizationLibrary = LoadLocalizeFileHelper();
    if (!m_localizationLibrary && _localization != DefaultLocalizationName) {
        // A language without a table falls back to English as a whole: its table, its name and the
        // stored choice, so lookups never run against no table at all.
        engine::Log::Warning("LocalizationService: no table for " + _localization + "; English is used");
        _localization = std::string(DefaultLocalizationName);
        m_localizationLibrary = LoadLocalizeFileHelper();
    }
    // Stored after the fallback, so the settings hold the name in use and not the one asked for.
    // Listeners run last and already find the new table.
    SetLocalization(_localization);
    OnChangeLocalization.Invoke();
}

// UILocalization compares shown texts with this result to spot a missing key, so both must get the
// text from here.
std::string LocalizationService::ErrorText(std::string_view key) {
    return "[ERROR KEY " + std::string(key) + "]";
}

std::string LocalizationService::GetTextByKeyWithLocalize(std::string_view key,
                                                          std::string_view localize) const {
    if (key.empty() || localize.empty()) {
        return std::string(EMPTY_TEXT);
    }
    if (m_localizationLibrary) {
        // The map's transparent comparison lets a string view be looked up without building a
        // string.
        if (const auto found = m_localizationLibrary->find(key); found != m_localizationLibrary->end()) {
            return found->second;
        }
    }
    return ErrorText(key);
}

std::string LocalizationService::GetLocalization() {
    return engine::Settings::GetString(SETTINGS_KEY, SystemLanguageName(DeviceSystemLanguage()));
}

void LocalizationService::SetLocalization(const std::string& name) {
    engine::Settings::SetString(SETTINGS_KEY, name);
}

std::vector<std::string> LocalizationService::GetLocalizations() const {
    return m_localizationLibrary ? KeysOf(*m_localizationLibrary) : std::vector<std::string>{};
}

// Parses the file afresh and leaves the loaded table as it is; repeated keys are logged again on
// each call.
std::optional<std::vector<std::string>> LocalizationService::GetLocalizationKeys() const {
    const std::optional<Library> library = LoadLocalizeFileHelper();
    if (!library) {
        return std::nullopt;
    }
    return KeysOf(*library);
}

LocalizationService::Library LocalizationService::ParseLocalizeFile(const CsvGrid& grid) {
    Library library;
    // Row 0 is the header line and is skipped.
    for (int y = 1; y < grid.height(); ++y) {
        const std::string* key = grid.at(0, y);
        if (key == nullptr || key->empty()) {
            continue;
        }
        // A row's cells end at its first missing one.
        for (int x = 1; x < grid.width(); ++x) {
            const std::string* text = grid.at(x, y);
            if (text == nullptr) {
                break;
            }
            if (text->empty()) {
                continue;
            }
            // Emplace leaves an existing entry alone. For "ok,,Yes" the empty cell is passed over
            // and "Yes" is stored; another filled cell in that row would be logged like a repeated
            // key.
            if (!library.emplace(*key, *text).second) {
                engine::Log::Error("Key " + *key + " already exist");
            }
        }
    }
    return library;
}

std::optional<LocalizationService::Library> LocalizationService::LoadLocalizeFileHelper() const {
    const std::optional<engine::TextAsset> asset =
        engine::Resources::LoadText(LocalizationFilePath() + std::string(FILE_EXTENSION));
    if (!asset) {
        return std::nullopt;
    }
    return ParseLocalizeFile(CSVReader::SplitCsvGrid(asset->text));
}

} // namespace Kelp::Localization
