/*
 * Builds the two scenes in which a level is played. Both lay the map layers, fill them through a
 * MapLoader and only then work out the bounds and the start, which depend on the filled map.
 * BuildGame applies the text from the network context itself, while BuildMapTest leaves the choice
 * of source to MapTestManager::LoadMap.
 */
#include "game/levels/LevelScenes.hpp"

#include "game/levels/LevelManager.hpp"
#include "game/levels/LevelStage.hpp"
#include "game/levels/MapLoader.hpp"
#include "game/levels/MapTestManager.hpp"
#include "game/network/ZetNetworkContext.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/tilemap/TileLayerGroup.hpp"

namespace {

// The level's map, read from the text every peer has in the network context.
MapData LevelAsset() {
    const Network::ZetNetworkContext* context = Network::ZetNetworkContext::Instance();
    // The null check comes first because the other two tests read through the pointer. On failure
    // BuildGame still applies the empty MapData and goes on to build the rest of the scene.
    if (context == nullptr || context->CurrentLoadType() != Network::LoadType::LevelAsset ||
        !context->LevelAsset()) {
        engine::Log::Error("Game: the network context carries no level to play; the level stays empty");
        return {};
    }
    return MapData::Read(*context->LevelAsset(), "of the level asset").data;
}

} // namespace

void BuildGame(engine::Scene& /*scene*/) {
    const auto tiles = LevelStage::Tiles();
    engine::TileLayerGroup& map = LevelStage::AddMapLayers(tiles);
    // Built with the scene, so the level's networked objects are handed over as the scene's own.
    map.gameObject().AddComponent<MapLoader>().ApplyMapData(LevelAsset(), "of the level asset");
    const CameraBounds::Rect bounds = LevelStage::BoundsOf(map);
    LevelStage::AddPlayFrame(tiles, bounds, LevelStage::StartOf(map, bounds));
    engine::GameObject::Create("LevelManager").AddComponent<LevelManager>();
}

void BuildMapTest(engine::Scene& /*scene*/) {
    const auto tiles = LevelStage::Tiles();
    engine::TileLayerGroup& map = LevelStage::AddMapLayers(tiles);
    auto& loader = map.gameObject().AddComponent<MapLoader>();
    auto& manager = engine::GameObject::Create("MapTestManager").AddComponent<MapTestManager>();
    // LoadMap returns at once when it has no loader, so the reference must be set before the call.
    manager.m_mapLoader = &loader;
    manager.LoadMap();
    // Worked out after LoadMap, so a start marker moved by PlaceStart already stands in its new
    // cell.
    const CameraBounds::Rect bounds = LevelStage::BoundsOf(map);
    LevelStage::AddPlayFrame(tiles, bounds, LevelStage::StartOf(map, bounds));
}
