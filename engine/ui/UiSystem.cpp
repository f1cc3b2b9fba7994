#include "engine/ui/UiSystem.hpp"

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputSystem.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectMask.hpp"

#include <algorithm>

namespace engine::ui {

void UiSystem::BeginFrame() {
    m_graphics.clear();
    for (Canvas* canvas : Canvas::InDrawingOrder()) {
        canvas->UpdateLayout();
        canvas->CollectGraphics(m_graphics);
    }
    std::ranges::reverse(m_graphics); // top-most first
    const EventSystem::MouseInput mouse{Input::mousePosition(), Input::GetMouseButton(0),
                                        Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0)};
    m_events.Process(Input::touches(), mouse, m_graphics);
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
    device.Draw(m_drawList, Affine2D{1.0f, 0.0f, 0.0f, -1.0f, 0.0f, height});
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
