#pragma once
// The named layers of one generated map, in the order they were added ("Ground", "Background", ...).

#include "game/generator/GeneratorLayer.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class GeneratorLayerGroup {
public:
    GeneratorLayer& AddLayer(std::string name);
    // The first layer of that name, or none.
    GeneratorLayer* FindLayer(std::string_view name) const;
    const std::vector<std::unique_ptr<GeneratorLayer>>& layers() const { return m_layers; }
    void ClearAll();

private:
    std::vector<std::unique_ptr<GeneratorLayer>> m_layers;
};
