/*
 * Checks that decoding turns each byte that is not part of a valid sequence into U+FFFD and goes
 * on after it, and that the validity check agrees with the decoder on the same bytes.
 */
#include "engine/core/Utf8.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Utf8, DecodesEveryLengthAndReplacesEachBadByteThatTheCheckRefuses) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string expected;
    };
    // Some literals are split because a hex escape takes all hex digits that follow: "\x80b" would
    // be read as one escape. A bad sequence gives one mark per byte, so the three bytes of a
    // surrogate give three.
    const Case cases[] = {
        {"ascii", "Zet 1", U"Zet 1"},
        {"cyrillic", "\xD0\x9F\xD1\x80\xD0\xB8", U"\u041F\u0440\u0438"},
        {"three bytes", "\xE2\x82\xAC", U"\u20AC"},
        {"four bytes", "\xF0\x9F\x99\x82", U"\U0001F642"},
        {"stray continuation",
         "a\x80"
         "b",
         U"a\uFFFD"
         "b"},
        {"truncated at the end", "a\xD0", U"a\uFFFD"},
        {"broken in the middle",
         "\xE2\x82"
         "A",
         U"\uFFFD\uFFFD"
         "A"},
        {"overlong", "\xC0\x80", U"\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"past the last code point", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"empty", "", U""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.name;
        // Validity is derived from the expected text. This holds only while no valid case contains
        // U+FFFD itself.
        EXPECT_EQ(IsValidUtf8(c.bytes), c.expected.find(U'\uFFFD') == std::u32string::npos) << c.name;
    }
}

} // namespace
} // namespace engine
