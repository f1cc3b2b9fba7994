#pragma once
// Keeps the edited map on disk: every `m_interval` seconds of real time, and when the editor scene
// goes (home, a test, a scene change sent by the host, the game closing), the map is saved if it
// changed since the last save. Saves are atomic, so a game killed while saving leaves the previous
// file or the new one, whole.
//
// The editor scene creates this object before the map, so it goes first when the scene is unloaded,
// while the map's layers are still there to be saved.

#include "game/core/bus/Messenger.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

#include <cstdint>

class EditorManager;
class MapEditorCore;

class MapAutosave : public engine::Component, public Messenger::Listener {
public:
    // Settings.
    engine::Ref<MapEditorCore> m_mapEditorCore;
    engine::Ref<EditorManager> m_editorManager;
    // Seconds of real time between two saves.
    float m_interval = 60.0f;

    // Saves now when the map changed since the last save; true when the file holds the map.
    bool SaveIfChanged();

    const Messenger::HandlerTable& handlerTable() const override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void Describe(nlohmann::json& out) const override;

private:
    // The menu's save: the editor manager wrote the map.
    void OnMapEditorSaveMap();
    std::uint64_t Revision() const;

    float m_sinceSave = 0.0f;
    std::uint64_t m_savedRevision = 0;
    int m_saves = 0;
};
