/*
 * Caches fonts in a function-local map, so asking again for a family and pixel size returns the
 * shared font without another load.
 */
#include "engine/render/FontLibrary.hpp"

#include "engine/render/Font.hpp"

#include <map>
#include <string>
#include <utility>

namespace engine {

std::shared_ptr<Font> FontLibrary::Get(std::string_view family, int pixelSize) {
    static std::map<std::pair<std::string, int>, std::shared_ptr<Font>, std::less<>> fonts;
    auto key = std::make_pair(std::string(family), pixelSize);
    const auto found = fonts.find(key);
    if (found != fonts.end()) {
        return found->second;
    }
    auto font = Font::LoadFamily(family, pixelSize);
    // A null font is stored too, and later calls return it.
    fonts.emplace(std::move(key), font);
    return font;
}

} // namespace engine
