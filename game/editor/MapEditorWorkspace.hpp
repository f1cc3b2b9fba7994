#pragma once
// The editor's full-screen touch surface, behind the controls: in draw mode one finger paints the
// cell it touches and every cell its drag passes (the line between two moves included); a
// second finger coming down puts back what the first had painted of that stroke, so a pinch never
// leaves paint behind, and the finger left down paints nothing until all have lifted. Presses and
// drags also go to the camera, which pans and zooms in view mode.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/ui/PointerHandler.hpp"

#include <optional>

namespace engine {
class Camera;
}

class MapEditorCamera;
class MapEditorCore;

class MapEditorWorkspace : public engine::Component, public engine::ui::PointerHandler {
public:
    // Settings.
    engine::Ref<MapEditorCore> m_mapEditorCore;
    engine::Ref<engine::Camera> m_camera;
    engine::Ref<MapEditorCamera> m_mapEditorCamera;

    void OnPointerDown(const engine::ui::PointerEventData& pointer) override;
    void OnDrag(const engine::ui::PointerEventData& pointer) override;
    void OnPointerUp(const engine::ui::PointerEventData& pointer) override;

private:
    // Paints under the pointer when drawing with at most one finger down.
    void Paint(const engine::ui::PointerEventData& pointer);
    bool Drawing() const;

    // The pointer whose stroke is open.
    std::optional<int> m_strokePointer;
    // A second finger came down: the finger left down paints nothing until a new first finger.
    bool m_twoFingers = false;
    // Where the stroke painted last, world units: the next move paints the line from there.
    std::optional<engine::Vector2> m_lastPainted;
};
