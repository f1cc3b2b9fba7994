/*
 * Translates between layer names and numbers and builds bit masks from names, all over one shared
 * table of 32 strings. GetMask resolves its names through NameToLayer, which scans upwards from
 * layer 0, so the lowest layer wins when two share a name. Renaming a layer affects later lookups,
 * while masks built earlier keep their bits.
 */
#include "engine/physics/LayerMask.hpp"

#include "engine/core/Log.hpp"

#include <array>

namespace engine {

namespace {

// Filled on the first call, so static initialisers in other source files can already use the
// names.
std::array<std::string, LayerMask::LAYER_COUNT>& LayerNames() {
    static std::array<std::string, LayerMask::LAYER_COUNT> names = [] {
        std::array<std::string, LayerMask::LAYER_COUNT> builtIn;
        builtIn[0] = "Default";
        builtIn[1] = "TransparentFX";
        builtIn[2] = "Ignore Raycast";
        builtIn[4] = "Water";
        builtIn[5] = "UI";
        return builtIn;
    }();
    return names;
}

} // namespace

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    unsigned mask = 0;
    for (const std::string_view name : layerNames) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Warning("LayerMask::GetMask: no layer is named '" + std::string(name) +
                         "'; name it first with LayerMask::SetLayerName");
            continue;
        }
        // "Default" and "Water" give 1 | 16 = 17. The unsigned shift also covers layer 31, the
        // sign bit of an int.
        mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

int LayerMask::NameToLayer(std::string_view layerName) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (layerName.empty()) {
        return -1;
    }
    const auto& names = LayerNames();
    for (int layer = 0; layer < LAYER_COUNT; ++layer) {
        if (names[static_cast<std::size_t>(layer)] == layerName) {
            return layer;
        }
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= LAYER_COUNT) {
        return {};
    }
    return LayerNames()[static_cast<std::size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, std::string layerName) {
    if (layer < 0 || layer >= LAYER_COUNT) {
        Log::Error("LayerMask::SetLayerName: a layer must be between 0 and 31; got " + std::to_string(layer));
        return;
    }
    LayerNames()[static_cast<std::size_t>(layer)] = std::move(layerName);
}

} // namespace engine
