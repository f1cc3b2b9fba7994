#pragma once

#include <memory>
#include <string_view>

namespace engine {

class Font;

// The fonts in use, loaded once per family and pixel size and kept for the rest of the run, so every text
// of one look shares one glyph atlas (and one batch). A family that cannot be loaded is not retried.
class FontLibrary {
public:
    static constexpr std::string_view DEFAULT_FAMILY = "DejaVu Sans";

    static std::shared_ptr<Font> Get(std::string_view family, int pixelSize);
};

} // namespace engine
