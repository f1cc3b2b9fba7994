/*
 * Turns pointer and wheel input into moves of an orthographic camera. OnPointerDown stores where
 * the touches began; OnDrag compares the stored positions with the current ones, moves or zooms
 * the camera, then stores the new ones for the next event. Update handles the wheel separately.
 * Both leave the camera alone unless Viewing holds, and every zoom goes through Clamped.
 */
#include "game/editor/MapEditorCamera.hpp"

#include "game/editor/MapEditorCore.hpp"
#include "game/levels/LevelStage.hpp"

#include "engine/core/Transform.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/tilemap/TileLayerGroup.hpp"

#include <algorithm>

namespace {

constexpr int MIDDLE_MOUSE_BUTTON = 2;

} // namespace

bool MapEditorCamera::Viewing() const {
    // Without a core the camera counts as being in view mode, so it still pans and zooms.
    const MapEditorCore* core = m_mapEditorCore.get();
    return core == nullptr || core->EditorState() == EditorState::View;
}

// One finger, the middle mouse button, or the mouse alone (a desktop without touches).
bool MapEditorCamera::OnePointer() {
    const int touches = engine::Input::touchCount();
    return touches == 1 || (touches == 0 && (engine::Input::GetMouseButton(MIDDLE_MOUSE_BUTTON) ||
                                             engine::Input::GetMouseButton(0)));
}

float MapEditorCamera::Clamped(float size) const {
    return std::clamp(size, m_orthographicSizeBounds.m_start, m_orthographicSizeBounds.m_end);
}

void MapEditorCamera::MoveByScreenOffset(engine::Camera& camera, engine::Vector2 doubledOffset,
                                         float size) const {
    // The view is 2 * size world units high, so one pixel is 2 * size / height units; the doubled
    // offset already holds the 2. At size 5 and 1000 pixels, a 100 pixel drag arrives as 200 and
    // moves the camera 1 unit. The floor of 1 avoids a division by zero.
    const float height = static_cast<float>(std::max(1, camera.pixelHeight()));
    const engine::Vector2 world = camera.transform().TransformDirection(doubledOffset * (size / height));
    camera.transform().Translate({world.x, world.y, 0.0f});
}

void MapEditorCamera::OnPointerDown(const engine::ui::PointerEventData& pointer) {
    if (OnePointer()) {
        m_oldTouchPositions[0] = pointer.position;
    }
    if (engine::Input::touchCount() == 2) {
        m_oldTouchPositions[1] = pointer.position;
        m_oldTouchDistance =
            engine::Vector2::Distance(engine::Input::GetTouch(0).position, engine::Input::GetTouch(1).position);
    }
}

void MapEditorCamera::OnDrag(const engine::ui::PointerEventData& pointer) {
    engine::Camera* camera = m_camera.get();
    if (camera == nullptr || !Viewing()) {
        return;
    }
    const int touches = engine::Input::touchCount();
    if (OnePointer()) {
        if (m_lastTouchCount != 2) {
            MoveByScreenOffset(*camera, (m_oldTouchPositions[0] - pointer.position) * 2.0f,
                               camera->orthographicSize());
        }
        m_oldTouchPositions[0] = pointer.position;
    }
    if (touches == 2) {
        const engine::Vector2 p0 = engine::Input::GetTouch(0).position;
        const engine::Vector2 p1 = engine::Input::GetTouch(1).position;
        const float distance = engine::Vector2::Distance(p0, p1);
        if (m_lastTouchCount != 1 && distance > 0.0f && m_oldTouchDistance > 0.0f) {
            const engine::Vector2 screen{static_cast<float>(camera->pixelWidth()),
                                         static_cast<float>(camera->pixelHeight())};
            // The sum of both touches minus the screen size is twice the old midpoint's offset
            // from the centre. This move centres the old midpoint at the old size, and the one
            // after the zoom carries it to the new midpoint at the new size, so the order matters.
            // Size 6 with the fingers going from 200 to 300 pixels apart becomes 4.
            MoveByScreenOffset(*camera, m_oldTouchPositions[0] + m_oldTouchPositions[1] - screen,
                               camera->orthographicSize());
            camera->setOrthographicSize(Clamped(camera->orthographicSize() * m_oldTouchDistance / distance));
            MoveByScreenOffset(*camera, screen - (p0 + p1), camera->orthographicSize());
        }
        m_oldTouchPositions = {p0, p1};
        m_oldTouchDistance = distance;
    }
    m_lastTouchCount = touches;
}

// The map is loaded by then: its loader starts before this camera, being added to the scene first.
void MapEditorCamera::Start() {
    engine::Camera* camera = m_camera.get();
    const engine::TileLayerGroup* map = m_map.get();
    if (camera == nullptr || map == nullptr) {
        return;
    }
    engine::Transform& eye = camera->transform();
    const engine::Vector3 at = eye.position();
    // The camera's own position goes in as the fallback, and z is kept so that only the view's
    // place on the map changes.
    const engine::Vector2 start = LevelStage::StartOf(*map, {at.x, at.y, 0.0f, 0.0f});
    eye.setPosition({start.x, start.y, at.z});
}

void MapEditorCamera::Update() {
    engine::Camera* camera = m_camera.get();
    if (camera == nullptr || !Viewing()) {
        return;
    }
    const float wheel = engine::Input::GetAxis("Mouse ScrollWheel");
    if (wheel < 0.0f) {
        camera->setOrthographicSize(Clamped(camera->orthographicSize() + 1.0f));
    } else if (wheel > 0.0f) {
        camera->setOrthographicSize(Clamped(camera->orthographicSize() - 1.0f));
    }
}
