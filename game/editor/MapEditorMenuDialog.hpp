#pragma once
// The editor's menu: save the map and go on editing, or save it and go home.

#include "game/ui/dialogs/Dialog.hpp"

class MapEditorMenuDialog : public Dialog {
public:
    // Builds the window under `parent` (the window canvas).
    static MapEditorMenuDialog& Build(engine::Transform& parent);

    void OnSave();
    void OnHome();
};
