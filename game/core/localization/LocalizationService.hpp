#pragma once
// The second, flat localization service: key -> text tables read from CSV language files
// "Localization/<name>" (a header line, then key,text lines). A persistent singleton that loads the
// table of the stored language (settings key "localization", the device's language when absent)
// when it is created; a language without a file falls back to English. Lookups show "[EMPTY]" for an
// empty key and "[ERROR KEY <key>]" for a key the table lacks.

#include "game/core/localization/CSVReader.hpp"
#include "game/core/singletons/Singleton.hpp"

#include "engine/core/Event.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kelp::Localization {

class LocalizationService : public Singleton<LocalizationService> {
public:
    using Library = std::map<std::string, std::string, std::less<>>;

    static constexpr std::string_view DefaultLocalizationName = "English";
    static constexpr std::string_view SETTINGS_KEY = "localization";
    // CSV tables share their names with the JSON trees of LocalizationManager; the extension keeps
    // them apart.
    static constexpr std::string_view FILE_EXTENSION = ".csv";
    static constexpr std::string_view EMPTY_TEXT = "[EMPTY]";
    static inline std::string LocalizationPath = "Localization/";

    engine::Event<> OnChangeLocalization;

    // The current language name.
    const std::string& Localization() const { return _localization; }
    // Loads the language's table, stores the name and raises OnChangeLocalization.
    void Localization(std::string name);
    std::string LocalizationFilePath() const { return LocalizationPath + _localization; }

    void Initialize() { Localization(GetLocalization()); }
    std::string GetTextByKey(std::string_view key) const {
        return GetTextByKeyWithLocalize(key, _localization);
    }
    std::string GetTextByKeyWithLocalize(std::string_view key, std::string_view localize) const;
    // "[ERROR KEY <key>]", the text shown for a key the table lacks.
    static std::string ErrorText(std::string_view key);

    // The stored language name; the device's language when none is stored.
    static std::string GetLocalization();
    static void SetLocalization(const std::string& name);
    // The keys of the loaded table.
    std::vector<std::string> GetLocalizations() const;
    // The keys of the current language's file, read again; nothing when the file is missing.
    std::optional<std::vector<std::string>> GetLocalizationKeys() const;
    void LoadDefault() { Localization(std::string(DefaultLocalizationName)); }

    // key -> the first non-empty text of its row; a key seen again is logged and keeps its first text.
    static Library ParseLocalizeFile(const CsvGrid& grid);
    // The current language's table, or nothing when its file is missing.
    std::optional<Library> LoadLocalizeFileHelper() const;

    bool HasLibrary() const { return m_localizationLibrary.has_value(); }

    // The table is loaded when the service is created, so the first lookup already finds it.
    void Awake() override { Initialize(); }

private:
    static inline std::string _localization = std::string(DefaultLocalizationName);
    std::optional<Library> m_localizationLibrary;
};

} // namespace Kelp::Localization
