#pragma once
// UTF-8 as text from outside data arrives: any bytes. Malformed sequences are stray continuation
// bytes, truncated or overlong forms, surrogates and values past U+10FFFF.

#include <string>
#include <string_view>

namespace engine {

// The code points of the text; each byte of a malformed sequence becomes U+FFFD, so any bytes decode.
std::u32string DecodeUtf8(std::string_view text);
// Whether the text holds no malformed sequence.
bool IsValidUtf8(std::string_view text);

} // namespace engine
