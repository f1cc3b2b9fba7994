#pragma once
// Pans and zooms the editor's view in view mode: one finger (or the mouse) drags the world along
// exactly, two fingers pinch, keeping the world point under their midpoint under it while the view
// zooms and follows the midpoint, and the mouse wheel zooms by one world unit a notch. The camera's
// half-height stays within `m_orthographicSizeBounds`. In draw mode it does nothing.
//
// It hears the pointer through the editor's touch surface (`MapEditorWorkspace`), which forwards
// every press and drag to it.
//
// It opens on the map's start marker, so a level shows its beginning; a map without one is seen from
// where the camera was placed.

#include "game/core/utils/RangeFloat.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/ui/PointerHandler.hpp"

#include <array>

namespace engine {
class Camera;
class TileLayerGroup;
} // namespace engine

class MapEditorCore;

class MapEditorCamera : public engine::Component, public engine::ui::PointerHandler {
public:
    // Settings.
    engine::Ref<MapEditorCore> m_mapEditorCore;
    engine::Ref<engine::Camera> m_camera;
    engine::Ref<engine::TileLayerGroup> m_map;
    // The allowed camera half-height, world units.
    RangeFloat m_orthographicSizeBounds{2.0f, 10.0f};

    void OnPointerDown(const engine::ui::PointerEventData& pointer) override;
    void OnDrag(const engine::ui::PointerEventData& pointer) override;
    void Start() override;
    void Update() override;

private:
    bool Viewing() const;
    static bool OnePointer();
    float Clamped(float size) const;
    // Moves the camera by a screen offset from the screen's centre doubled (pixels), at `size`.
    void MoveByScreenOffset(engine::Camera& camera, engine::Vector2 doubledOffset, float size) const;

    // Last positions of touch 0 and touch 1 (or of the pointer), screen pixels.
    std::array<engine::Vector2, 2> m_oldTouchPositions{};
    // Touches seen at the end of the last drag event: the first one-finger drag after a pinch (and
    // the first pinch event after a one-finger drag) only takes the positions, so nothing jumps.
    int m_lastTouchCount = 0;
    float m_oldTouchDistance = 0.0f;
};
