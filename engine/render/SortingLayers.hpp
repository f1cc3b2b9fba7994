#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The named sorting layers in drawing order, back to front: "Background", "Default", "Foreground", "UI"
// until a game sets its own list. Renderers name their layer; the index in this list is what sorts.
class SortingLayers {
public:
    static constexpr std::string_view DEFAULT = "Default";

    static const std::vector<std::string>& names();
    // "Default" is put first when the list lacks it, so every renderer keeps a layer.
    static void setNames(std::vector<std::string> names);
    // An unknown name is reported once (a warning) and sorts as "Default".
    static int IndexOf(std::string_view name);
};

} // namespace engine
