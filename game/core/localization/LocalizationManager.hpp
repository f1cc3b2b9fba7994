#pragma once
// The game's texts in the chosen language, looked up by dotted key path.
//
// A persistent singleton: when created it reads the language from the settings store (key
// "localization", English when absent or not a language name) and loads the tree of the language
// file "Localization/<Language>"; a missing or broken file falls back to English. Changing
// `Language` stores the choice, reloads the tree and raises `LocalizationChanged`, which the text
// components use to refresh themselves.

#include "game/core/localization/Localization.hpp"
#include "game/core/localization/SystemLanguage.hpp"
#include "game/core/singletons/Singleton.hpp"

#include "engine/core/Event.hpp"

#include <string>
#include <string_view>

class LocalizationManager : public Singleton<LocalizationManager> {
public:
    static constexpr SystemLanguage DefaultLocalization = SystemLanguage::English;
    static constexpr std::string_view LocalizationPath = "Localization/";
    static constexpr std::string_view SETTINGS_KEY = "localization";
    // Language files are JSON; the extension keeps them apart from the CSV tables of the same name.
    static constexpr std::string_view FILE_EXTENSION = ".json";

    engine::Event<> LocalizationChanged;

    SystemLanguage Language() const { return m_language; }
    // Switches to another language: stores it, reloads the texts and raises LocalizationChanged.
    void Language(SystemLanguage value);
    // "Localization/" + the current language's name.
    std::string LocalizationFilePath() const;

    void Initialize();
    std::string GetTextByKey(std::string_view keyPath) const { return m_localization.GetTextByKey(keyPath); }
    // The language stored in the settings store; English when absent or not a language name.
    static SystemLanguage GetLocalization();
    // Writes the language's name to the settings store.
    static void SetLocalization(SystemLanguage language);
    // Sets the current language to English without loading anything.
    void LoadDefault() { m_language = DefaultLocalization; }

    const Localization& localization() const { return m_localization; }

    void Awake() override { Initialize(); }

private:
    // The tree of a language file, or nothing (with the error logged) when it is missing or broken.
    static std::optional<Localization> LoadFile(SystemLanguage language, bool& missing);

    Localization m_localization;
    SystemLanguage m_language = DefaultLocalization;
};
