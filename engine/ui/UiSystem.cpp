#include "engine/ui/UiSystem.hpp"

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputSystem.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectMask.hpp"

#include <algorithm>

namespace engine::ui {

void UiSystem::BeginFrame() {
    const std::vector<Touch>& touches = Input::touches();
    const EventSystem::MouseInput mouse{Input::mousePosition(), Input::GetMouseButton(0),
                                        Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0)};
    RunImmediatePasses(touches, mouse);

    m_graphics.clear();
    for (Canvas* canvas : Canvas::InDrawingOrder()) {
        canvas->UpdateLayout();
        canvas->CollectGraphics(m_graphics);
    }
    std::ranges::reverse(m_graphics); // top-most first
    // What went down on the immediate GUI's controls is theirs alone.
    m_events.Process(touches, mouse, m_graphics, [this](int pointerId) { return m_gui.Claims(pointerId); });
}

void UiSystem::RunImmediatePasses(const std::vector<Touch>& touches, const EventSystem::MouseInput& mouse) {
    m_guiPointers.clear();
    for (const Touch& touch : touches) {
        m_guiPointers.push_back({touch.fingerId, touch.position, touch.phase == TouchPhase::Began,
                                 touch.phase == TouchPhase::Ended});
    }
    // While a finger is down the mouse is only its copy.
    if (touches.empty()) {
        m_guiPointers.push_back(
            {EventSystem::MOUSE_POINTER_ID, mouse.position, mouse.pressed, mouse.released});
    }
    m_gui.RunPasses(m_guiPointers, static_cast<float>(Screen::height()));
}

void UiSystem::DrawScreenPass(RenderDevice& device) {
    m_drawList.Clear();
    m_drawn.clear();
    for (Canvas* canvas : Canvas::InDrawingOrder()) {
        canvas->UpdateLayout(); // the frame's animations have moved things since the frame start
        m_graphics.clear();
        canvas->CollectGraphics(m_graphics);
        for (const Graphic* graphic : m_graphics) {
            m_drawn.push_back({graphic, canvas->scaleFactor()});
        }
    }
    // Every text is laid out before anything is drawn, so no glyph atlas grows under drawn text.
    for (const auto& [graphic, scale] : m_drawn) {
        graphic->PrepareDraw(scale);
    }
    int order = 0;
    for (const auto& [graphic, scale] : m_drawn) {
        // One order per graphic keeps the hierarchy's order through the draw list's sorting.
        const SortKey key{0, order++, 0.0f};
        if (const std::optional<Rect> clip = RectMask::ClipOf(*graphic)) {
            m_clipped.Clear();
            graphic->Draw(m_clipped, key, scale);
            RectMask::AppendClipped(m_clipped, *clip, key, m_drawList);
        } else {
            graphic->Draw(m_drawList, key, scale);
        }
    }
    // Screen pixels have y up; the device's target pixels have it down.
    const float height = static_cast<float>(device.height());
    const Affine2D screenToTarget{1.0f, 0.0f, 0.0f, -1.0f, 0.0f, height};
    device.Draw(m_drawList, screenToTarget);
    if (!m_gui.empty()) {
        m_guiDrawList.Clear();
        m_gui.Draw(m_guiDrawList);
        device.Draw(m_guiDrawList, screenToTarget);
    }
}

void UiSystem::DrawOver(RenderSystem& render) {
    m_screenPass = render.screenPass().Add([this](RenderDevice& device) { DrawScreenPass(device); });
}

UiSystem& InstallUi(Engine& engine) {
    InstallInput(engine);
    if (UiSystem* existing = engine.GetSystem<UiSystem>()) {
        return *existing;
    }
    UiSystem& ui = engine.AddSystem(std::make_unique<UiSystem>());
    // Canvases draw over the world once a render system exists; install it first to see them.
    if (RenderSystem* render = engine.GetSystem<RenderSystem>()) {
        ui.DrawOver(*render);
    }
    return ui;
}

} // namespace engine::ui
