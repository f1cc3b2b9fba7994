// Feeds random text to the scripted-input reader: it must reject or accept, never crash.

#include "engine/input/InputScript.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)engine::InputScript::Parse(text, error);
    return 0;
}
