#pragma once
// The named tile layers of one map: the tile layers on the direct children of the group's object, named
// by their objects ("Ground", "Background", ...), in child order, which is the order maps list them in.

#include "engine/core/Component.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TileLayer;
class TileSet;

class TileLayerGroup : public Component {
public:
    // Hidden and inactive layers included.
    std::vector<TileLayer*> layers() const;
    // The first layer of that name, or none.
    TileLayer* FindLayer(std::string_view name) const;
    // A new child object of that name with a tile layer drawing from `tileSet`.
    TileLayer& AddLayer(std::string name, std::shared_ptr<const TileSet> tileSet);

    void RebuildAll() const;
    void RequestRebuildAll() const;

    void Describe(nlohmann::json& out) const override;
};

} // namespace engine
