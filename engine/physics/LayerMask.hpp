#pragma once
// Physics layers by name. Every game object sits on one of 32 layers (`GameObject::layer()`); a layer
// mask is a bit set over them (bit i selects layer i), used by queries and the collision matrix.
// The names are project-wide: layers 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water"
// and 5 "UI" are named from the start, the game names its own with `SetLayerName` at start-up.

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    static constexpr int LAYER_COUNT = 32;

    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}
    constexpr operator int() const { return value; }
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < LAYER_COUNT && (static_cast<unsigned>(value) & (1u << layer)) != 0;
    }

    // The mask of the named layers; a name that no layer carries is skipped with a warning.
    static int GetMask(std::initializer_list<std::string_view> layerNames);
    template <class... Names> static int GetMask(const Names&... layerNames) {
        return GetMask({std::string_view(layerNames)...});
    }
    // The layer with this name, or -1 when none has it.
    static int NameToLayer(std::string_view layerName);
    // The name of a layer; empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    static void SetLayerName(int layer, std::string layerName);
};

} // namespace engine
