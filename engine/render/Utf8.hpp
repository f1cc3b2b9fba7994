#pragma once

#include <string>
#include <string_view>

namespace engine {

// The code points of UTF-8 text. Malformed sequences (stray continuation bytes, truncated or overlong
// forms, surrogates, values past U+10FFFF) become U+FFFD, one per bad byte, so any byte string decodes.
std::u32string DecodeUtf8(std::string_view text);

} // namespace engine
