/*
 * Turns a family name into a font file path in two steps: fontconfig is asked for its best match,
 * and a fixed path is tried when that gives no regular file. MatchWithFontconfig loads a
 * configuration on every call and reports failure at any step as an empty path.
 */
#include "engine/render/FontLocator.hpp"

#include "engine/core/Log.hpp"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <string>

namespace engine {

namespace {

const std::filesystem::path FALLBACK_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::filesystem::path MatchWithFontconfig(const std::string& family) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) {
        return {};
    }
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> configGuard(config, &FcConfigDestroy);
    // Declared after configGuard, so the patterns are destroyed before the configuration.
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(),
                                                                          &FcPatternDestroy);
    if (!pattern) {
        return {};
    }
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // Both substitutions must come before FcFontMatch, which expects a pattern with the
    // configuration's rules and defaults filled in.
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match(
        FcFontMatch(config, pattern.get(), &result), &FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || file == nullptr) {
        return {};
    }
    // `file` points into `match`; the returned path copies the text before that pattern is
    // destroyed.
    return reinterpret_cast<const char*>(file);
}

} // namespace

std::filesystem::path FindFontFile(std::string_view family) {
    std::filesystem::path found = MatchWithFontconfig(std::string(family));
    // Passing an error code makes is_regular_file return false on failure instead of throwing.
    std::error_code error;
    if (!found.empty() && std::filesystem::is_regular_file(found, error)) {
        return found;
    }
    if (std::filesystem::is_regular_file(FALLBACK_FONT, error)) {
        return FALLBACK_FONT;
    }
    Log::Error("No font file found for '" + std::string(family) + "'");
    return {};
}

} // namespace engine
