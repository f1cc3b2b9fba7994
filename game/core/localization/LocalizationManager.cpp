/*
 * Keeps the current language, the settings store and the loaded text tree in step. Creation and a
 * language change both go through Initialize, which reads the stored name, loads that file and
 * tries English if this fails.
 */
#include "game/core/localization/LocalizationManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"
#include "engine/core/Settings.hpp"

void LocalizationManager::Language(SystemLanguage value) {
    m_language = value;
    // Must come before Initialize, which takes the language from the settings store and would
    // otherwise load the previous one again.
    SetLocalization(value);
    Initialize();
    LocalizationChanged.Invoke();
}

std::string LocalizationManager::LocalizationFilePath() const {
    return std::string(LocalizationPath) + std::string(SystemLanguageName(m_language));
}

SystemLanguage LocalizationManager::GetLocalization() {
    const std::string name =
        engine::Settings::GetString(SETTINGS_KEY, SystemLanguageName(DefaultLocalization));
    return SystemLanguageFromName(name).value_or(DefaultLocalization);
}

void LocalizationManager::SetLocalization(SystemLanguage language) {
    engine::Settings::SetString(SETTINGS_KEY, std::string(SystemLanguageName(language)));
}

std::optional<Localization> LocalizationManager::LoadFile(SystemLanguage language, bool& missing) {
    const std::string name = std::string(LocalizationPath) + std::string(SystemLanguageName(language));
    const std::optional<engine::TextAsset> asset =
        engine::Resources::LoadText(name + std::string(FILE_EXTENSION));
    // Tells an absent file from a broken one: a parse error is logged here, an absence by
    // Initialize, so neither is reported twice.
    missing = !asset;
    if (!asset) {
        return std::nullopt;
    }
    engine::ReadResult<Localization> localization = Localization::Parse(asset->text, name);
    if (!localization) {
        engine::Log::Error("LocalizationManager::" + localization.error().Line());
        return std::nullopt;
    }
    return std::move(*localization);
}

void LocalizationManager::Initialize() {
    m_language = GetLocalization();
    bool missing = false;
    std::optional<Localization> localization = LoadFile(m_language, missing);
    if (!localization && m_language != DefaultLocalization) {
        if (missing) {
            engine::Log::Error("LocalizationManager::LocalizationAsset not found!");
        }
        // Only the current language changes here; the settings store keeps the name it had, so the
        // next Initialize tries that language again.
        m_language = DefaultLocalization;
        localization = LoadFile(m_language, missing);
    }
    if (!localization && missing) {
        engine::Log::Error("LocalizationManager::LocalizationAsset not found!");
    }
    // Without a readable file every lookup shows its not-found text.
    m_localization = localization.value_or(Localization{});
}
