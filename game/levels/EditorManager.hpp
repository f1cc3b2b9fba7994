#pragma once
// The map editor scene's manager: the edited map stands still (the physics does not run while the
// editor is loaded), it is saved on the bus's save event, and "play" saves it and tries it.
//
// The editor's tools arrive with their own issue; until then the scene shows the map and says so.

#include "game/core/bus/Messenger.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

#include <string>

class MapLoader;

class EditorManager : public engine::Component, public Messenger::Listener {
public:
    static constexpr std::string_view DEFAULT_PATH = "temp.map";

    // Settings.
    engine::Ref<MapLoader> m_mapLoader;
    std::string m_path{DEFAULT_PATH};

    void Play();

    const Messenger::HandlerTable& handlerTable() const override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnMapEditorSaveMap();
};
