/*
 * Converts between language values, their English names, numeric values and locale strings such as
 * "de_DE.UTF-8". Names and numbers rest on one table, in which a language's value is its index.
 * Locale strings go through a second table of language codes, with an extra step for Chinese.
 * DeviceSystemLanguage feeds the process environment into that path and gives Unknown when nothing
 * usable is set.
 */
#include "game/core/localization/SystemLanguage.hpp"

#include <array>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

// The order is part of the data: index 0 is "Afrikaans", 10 is "English" and 42 is "Unknown", and
// the functions below cast between index and enum value. An entry added or moved here needs the
// same change in the enum. "Unknown" must stay last, because it is the fallback for values out of
// range. The names also serve as language file names and as the stored setting, so renaming one
// breaks the link to both.
constexpr std::array<std::string_view, 43> NAMES{"Afrikaans",
                                                 "Arabic",
                                                 "Basque",
                                                 "Belarusian",
                                                 "Bulgarian",
                                                 "Catalan",
                                                 "Chinese",
                                                 "Czech",
                                                 "Danish",
                                                 "Dutch",
                                                 "English",
                                                 "Estonian",
                                                 "Faroese",
                                                 "Finnish",
                                                 "French",
                                                 "German",
                                                 "Greek",
                                                 "Hebrew",
                                                 "Hungarian",
                                                 "Icelandic",
                                                 "Indonesian",
                                                 "Italian",
                                                 "Japanese",
                                                 "Korean",
                                                 "Latvian",
                                                 "Lithuanian",
                                                 "Norwegian",
                                                 "Polish",
                                                 "Portuguese",
                                                 "Romanian",
                                                 "Russian",
                                                 "SerboCroatian",
                                                 "Slovak",
                                                 "Slovenian",
                                                 "Spanish",
                                                 "Swedish",
                                                 "Thai",
                                                 "Turkish",
                                                 "Ukrainian",
                                                 "Vietnamese",
                                                 "ChineseSimplified",
                                                 "ChineseTraditional",
                                                 "Unknown"};

// ISO 639-1 codes of the locale names; Chinese is refined by region below.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 44> CODES{{
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"zh", SystemLanguage::Chinese},       {"cs", SystemLanguage::Czech},
    {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},
    {"fo", SystemLanguage::Faroese},       {"fi", SystemLanguage::Finnish},
    {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},      {"ko", SystemLanguage::Korean},
    {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
    {"no", SystemLanguage::Norwegian},     {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},     {"pl", SystemLanguage::Polish},
    {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},       {"sh", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
}};

} // namespace

// A value outside the table, such as 43, gives "Unknown". A negative one becomes a huge index in
// the unsigned cast and ends there too. The view points at a string literal, so it stays valid for
// the whole run.
std::string_view SystemLanguageName(SystemLanguage language) {
    const auto index = static_cast<std::size_t>(language);
    return index < NAMES.size() ? NAMES[index] : NAMES.back();
}

// The match is exact and case-sensitive: "English" gives a value, "english" gives none. "Unknown"
// is itself a name in the table, so it yields SystemLanguage::Unknown and not an empty result.
std::optional<SystemLanguage> SystemLanguageFromName(std::string_view name) {
    for (std::size_t i = 0; i < NAMES.size(); ++i) {
        if (NAMES[i] == name) {
            return static_cast<SystemLanguage>(i);
        }
    }
    return std::nullopt;
}

// Accepts 0 to 42. The check comes before the cast, so a number from a file can't become a
// language that has no name.
std::optional<SystemLanguage> SystemLanguageFromValue(long long value) {
    if (value < 0 || value >= static_cast<long long>(NAMES.size())) {
        return std::nullopt;
    }
    return static_cast<SystemLanguage>(value);
}

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
    // Cuts off region, encoding and modifier: "pt_BR.UTF-8" leaves "pt". Without a separator the
    // whole string is the code.
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@-"));
    for (const auto& [isoCode, language] : CODES) {
        if (isoCode != code) {
            continue;
        }
        // The "zh" entry only marks the case that needs the region, so plain Chinese is never
        // returned from here.
        if (language != SystemLanguage::Chinese) {
            return language;
        }
        // The rest of the string still starts with its separator: "zh_TW.UTF-8" leaves "_TW.UTF-8"
        // and gives ChineseTraditional. "zh_CN", or "zh" with nothing after it, gives
        // ChineseSimplified.
        const std::string_view region = locale.substr(code.size());
        const bool traditional =
            region.starts_with("_TW") || region.starts_with("_HK") || region.starts_with("_MO");
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    // Reached by codes the table lacks, among them the "C" and "POSIX" locales.
    return SystemLanguage::Unknown;
}

SystemLanguage DeviceSystemLanguage() {
    // This is the POSIX order of precedence for message language. The first variable that is set
    // and not empty decides alone: with LC_ALL as "C" the result is Unknown, even if LANG names a
    // language.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') {
            return SystemLanguageFromLocale(value);
        }
    }
    return SystemLanguage::Unknown;
}
