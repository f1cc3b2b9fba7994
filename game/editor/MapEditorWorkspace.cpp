#include "game/editor/MapEditorWorkspace.hpp"

#include "game/editor/MapEditorCamera.hpp"
#include "game/editor/MapEditorCore.hpp"

#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"

#include <algorithm>
#include <cmath>

namespace {

// World units between the points painted along one move: half a cell, so no cell is skipped.
constexpr float STEP = 0.5f;
// A move across the whole of a zoomed-out view is a few hundred steps at most.
constexpr int MAX_STEPS_PER_MOVE = 512;

} // namespace

bool MapEditorWorkspace::Drawing() const {
    const MapEditorCore* core = m_mapEditorCore.get();
    return core != nullptr && core->EditorState() == EditorState::Draw;
}

void MapEditorWorkspace::Paint(const engine::ui::PointerEventData& pointer) {
    MapEditorCore* core = m_mapEditorCore.get();
    const engine::Camera* camera = m_camera.get();
    if (core == nullptr || camera == nullptr || !Drawing() || m_twoFingers || engine::Input::touchCount() > 1) {
        return;
    }
    const engine::Vector3 world = camera->ScreenToWorldPoint({pointer.position.x, pointer.position.y, 0.0f});
    const engine::Vector2 to{world.x, world.y};
    // A fast finger moves several cells between two frames: the cells between are painted too.
    const engine::Vector2 from = m_lastPainted.value_or(to);
    const int steps = std::min(MAX_STEPS_PER_MOVE,
                               static_cast<int>(std::ceil(engine::Vector2::Distance(from, to) / STEP)));
    for (int i = 1; i <= steps; ++i) {
        core->SetTile(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    }
    core->SetTile(to);
    m_lastPainted = to;
}

void MapEditorWorkspace::OnPointerDown(const engine::ui::PointerEventData& pointer) {
    if (MapEditorCamera* view = m_mapEditorCamera.get()) {
        view->OnPointerDown(pointer);
    }
    MapEditorCore* core = m_mapEditorCore.get();
    if (core == nullptr || !Drawing()) {
        return;
    }
    if (engine::Input::touchCount() > 1) {
        core->CancelStroke();
        m_strokePointer.reset();
        m_twoFingers = true;
        return;
    }
    m_twoFingers = false;
    core->BeginStroke();
    m_strokePointer = pointer.pointerId;
    m_lastPainted.reset();
    Paint(pointer);
}

void MapEditorWorkspace::OnDrag(const engine::ui::PointerEventData& pointer) {
    if (MapEditorCamera* view = m_mapEditorCamera.get()) {
        view->OnDrag(pointer);
    }
    Paint(pointer);
}

void MapEditorWorkspace::OnPointerUp(const engine::ui::PointerEventData& pointer) {
    Paint(pointer);
    if (m_strokePointer == pointer.pointerId) {
        if (MapEditorCore* core = m_mapEditorCore.get()) {
            core->EndStroke();
        }
        m_strokePointer.reset();
    }
    m_lastPainted.reset();
}
