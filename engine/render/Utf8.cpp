/*
 * Decodes UTF-8 in one pass without failing on bad input. The lead byte gives the length and the
 * first bits, the continuation bytes add six bits each, and the finished value is checked before
 * it is accepted.
 */
#include "engine/render/Utf8.hpp"

namespace engine {

namespace {

constexpr char32_t REPLACEMENT = U'\uFFFD';

// Length of the sequence a lead byte starts and the bits it contributes; 0 for a byte that cannot lead.
int SequenceLength(unsigned char lead, char32_t& bits) {
    if (lead < 0x80) {
        bits = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        bits = lead & 0x1Fu;
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        bits = lead & 0x0Fu;
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        bits = lead & 0x07u;
        return 4;
    }
    return 0;
}

bool IsValidCodePoint(char32_t value, int length) {
    // Indexed by sequence length, the smallest value that needs that many bytes. C0 80 decodes to
    // 0 in two bytes, below 0x80, and is refused as overlong.
    static constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    return value >= SMALLEST[length] && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    // Enough for any input, as each code point takes at least one byte.
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t value = 0;
        const int length = SequenceLength(static_cast<unsigned char>(text[i]), value);
        // The length is checked before any continuation byte is read, so a sequence cut off by the
        // end of the text is not read past it.
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            // E2 82 AC starts with 0x2, becomes 0x82 and then 0x20AC.
            value = (value << 6) | (next & 0x3Fu);
        }
        if (valid && IsValidCodePoint(value, length)) {
            result.push_back(value);
            i += static_cast<std::size_t>(length);
        } else {
            result.push_back(REPLACEMENT);
            // Skips just one byte, so a good character after a broken lead survives: E2 41 gives
            // U+FFFD and then 'A'.
            ++i;
        }
    }
    return result;
}

} // namespace engine
