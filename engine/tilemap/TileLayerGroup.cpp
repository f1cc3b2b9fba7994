/*
 * Finds a map's tile layers by scanning the direct children of the group's object on each call. No
 * list is stored, so layers added, removed or renamed elsewhere show up at the next call, and
 * lookup by name, rebuilds and the description all go through that same scan.
 */
#include "engine/tilemap/TileLayerGroup.hpp"

#include "engine/tilemap/TileLayer.hpp"

#include <nlohmann/json.hpp>

namespace engine {

std::vector<TileLayer*> TileLayerGroup::layers() const {
    std::vector<TileLayer*> found;
    for (const GameObject* child : gameObject().children()) {
        if (TileLayer* layer = child->GetComponent<TileLayer>()) {
            found.push_back(layer);
        }
    }
    return found;
}

TileLayer* TileLayerGroup::FindLayer(std::string_view name) const {
    for (TileLayer* layer : layers()) {
        if (layer->gameObject().name() == name) {
            return layer;
        }
    }
    return nullptr;
}

TileLayer& TileLayerGroup::AddLayer(std::string name, std::shared_ptr<const TileSet> tileSet) {
    // Parenting to the group's transform is what makes the scan find the new layer. Its cells are
    // still empty and no rebuild is requested here.
    GameObject& object = GameObject::Create(std::move(name), &transform());
    auto& layer = object.AddComponent<TileLayer>();
    layer.setTileSet(std::move(tileSet));
    return layer;
}

void TileLayerGroup::RebuildAll() const {
    for (TileLayer* layer : layers()) {
        layer->Rebuild();
    }
}

void TileLayerGroup::RequestRebuildAll() const {
    for (TileLayer* layer : layers()) {
        layer->RequestRebuild();
    }
}

void TileLayerGroup::Describe(nlohmann::json& out) const {
    nlohmann::json names = nlohmann::json::array();
    for (const TileLayer* layer : layers()) {
        names.push_back(layer->gameObject().name());
    }
    out["layers"] = names;
}

} // namespace engine
