#pragma once
// A named text resource, such as a language file or a map shipped with the game.

#include <string>

namespace engine {

struct TextAsset {
    std::string name;
    std::string text;
};

} // namespace engine
