/*
 * Keeps layers behind unique pointers, so references from AddLayer survive later additions;
 * duplicate names are accepted, and lookup by linear search finds the earliest.
 */
#include "game/generator/GeneratorLayerGroup.hpp"

GeneratorLayer& GeneratorLayerGroup::AddLayer(std::string name) {
    m_layers.push_back(std::make_unique<GeneratorLayer>(std::move(name)));
    return *m_layers.back();
}

GeneratorLayer* GeneratorLayerGroup::FindLayer(std::string_view name) const {
    for (const auto& layer : m_layers) {
        if (layer->name() == name) {
            return layer.get();
        }
    }
    return nullptr;
}

void GeneratorLayerGroup::ClearAll() {
    for (const auto& layer : m_layers) {
        layer->Clear();
    }
}
