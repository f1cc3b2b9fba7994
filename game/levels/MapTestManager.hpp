#pragma once
// The map test scene's manager: it builds the level from the map sent to every peer (a map played from
// the map list) or from the map file the editor saved, and when the test ends goes back where it came
// from: home, or the editor with the same map.

#include "game/core/bus/Messenger.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

#include <string>

class MapLoader;

class MapTestManager : public engine::Component, public Messenger::Listener {
public:
    // Settings.
    engine::Ref<MapLoader> m_mapLoader;
    std::string m_path;

    const Messenger::HandlerTable& handlerTable() const override;
    // Builds the level in the map loader's layers; called while the scene is built, so the start
    // markers stand before players are made and the map's objects are the scene's own.
    void LoadMap();

    void Awake() override;

private:
    void OnLevelEnded();
    // A test from a cell the editor showed: the player starts there (world cell coordinates).
    static void PlaceStart(const MapLoader& loader, int x, int y);
    static bool IsSharedMap();
};
