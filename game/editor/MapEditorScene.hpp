#pragma once
// The map editor scene and the parts of the game the editor brings: its windows and the map list's
// entry template.

#include "game/ui/dialogs/DialogSystem.hpp"

#include <vector>

namespace engine {
class Scene;
}

// "MapEditor": the map of the scene mail's "MapPath" (the template map for a new one) under a camera
// that pans and zooms, the touch surface that paints, the mode switch, undo, redo, "test from here"
// and the menu at the top, and in draw mode the layer toggles, the palette of the current layer, the
// hide toggle and the clear button along the bottom.
void BuildMapEditor(engine::Scene& scene);

class MapEditorContent {
public:
    // The editor's windows, for the window canvas.
    static std::vector<DialogSystem::WindowBuilder> Windows();
    static void RegisterTemplates();
};
