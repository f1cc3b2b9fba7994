#pragma once
// The map editor scene's manager: the edited map stands still (the physics does not run while the
// editor is loaded), it is saved on the bus's save event, and "play" saves it and tries it, from the
// map's start or from a cell the editor shows. A save
// that fails (a full disk) keeps the previous file and tells the player so.

#include "game/core/bus/Messenger.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

#include <string>

class MapLoader;

class EditorManager : public engine::Component, public Messenger::Listener {
public:
    static constexpr std::string_view DEFAULT_PATH = "temp.map";
    static constexpr std::string_view SAVE_FAILED_TEXT_KEY = "ui.editor.save_failed";

    // Settings.
    engine::Ref<MapLoader> m_mapLoader;
    std::string m_path{DEFAULT_PATH};

    void Play();
    // Saves and tries the map with the player starting in the cell (x, y) instead of at the start.
    void PlayFrom(int x, int y);
    // Writes the map to its file; false, with a message on screen, when it could not be written.
    bool Save();

    const Messenger::HandlerTable& handlerTable() const override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnMapEditorSaveMap();
};
