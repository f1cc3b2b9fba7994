/*
 * Decodes UTF-8 by taking one code point at a time off the front of a view. DecodeFirst does all
 * the checking, and both public functions loop over it until the view is empty: DecodeUtf8
 * replaces what fails and goes on, IsValidUtf8 stops at the first failure. Empty text decodes to
 * an empty string and counts as valid.
 */
#include "engine/core/Utf8.hpp"

#include <optional>

namespace engine {

namespace {

struct CodePoint {
    char32_t value;
    std::size_t length;
};

// The code point that starts `text` (not empty) and the bytes it takes; none when malformed.
std::optional<CodePoint> DecodeFirst(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        return CodePoint{lead, 1};
    }
    std::size_t length = 0;
    char32_t value = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07u;
    } else {
        return std::nullopt;
    }
    if (text.size() < length) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        value = (value << 6) | (next & 0x3Fu);
    }
    // Indexed by sequence length, so longer forms of small values are rejected: C0 80 gives 0,
    // below the 0x80 that two bytes must reach.
    static constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    if (value < SMALLEST[length] || value > 0x10FFFF || surrogate) {
        return std::nullopt;
    }
    return CodePoint{value, length};
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    constexpr char32_t REPLACEMENT = U'\uFFFD';
    std::u32string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const std::optional<CodePoint> next = DecodeFirst(text);
        result.push_back(next ? next->value : REPLACEMENT);
        // Skipping a single byte after a failure keeps a valid character that follows: E2 82 41
        // yields U+FFFD, U+FFFD, 'A'.
        text.remove_prefix(next ? next->length : 1);
    }
    return result;
}

bool IsValidUtf8(std::string_view text) {
    while (!text.empty()) {
        const std::optional<CodePoint> next = DecodeFirst(text);
        if (!next) {
            return false;
        }
        text.remove_prefix(next->length);
    }
    return true;
}

} // namespace engine
