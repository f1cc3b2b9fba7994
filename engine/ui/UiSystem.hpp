#pragma once
// The UI module's place in the frame loop. At the start of each frame, right after input has taken in
// the frame's touches and mouse, it lays out every canvas for the current screen and delivers the
// pointer events, so game code can already ask in its Update whether a touch belongs to the UI.
//
// Before the canvases hear the pointers, the immediate GUI runs its passes (debug overlays); pointers
// that went down on its controls are over the UI but reach no canvas.
//
// Drawing is a screen pass: `DrawScreenPass` draws every canvas, back to front, then the immediate
// GUI's controls, over whatever the cameras have drawn into the frame, in screen pixels. The render
// system calls it after its cameras and before it presents the frame.
//
// What the virtual controls do in the frame's events (on-screen buttons and sticks) the game reads
// from the next frame on, as the input module shows virtual changes from the next frame start.

#include "engine/core/EngineSystem.hpp"
#include "engine/core/Subscription.hpp"
#include "engine/input/Touch.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/ImmediateGui.hpp"

#include <utility>
#include <vector>

namespace engine {
class Engine;
class RenderDevice;
class RenderSystem;
} // namespace engine

namespace engine::ui {

class Graphic;

class UiSystem final : public EngineSystem {
public:
    void BeginFrame() override;
    void DrawScreenPass(RenderDevice& device);
    // Draws the canvases in the screen pass of `render` from now on.
    void DrawOver(RenderSystem& render);

    EventSystem& events() { return m_events; }
    ImmediateGui& gui() { return m_gui; }

private:
    void RunImmediatePasses(const std::vector<Touch>& touches, const EventSystem::MouseInput& mouse);

    EventSystem m_events;
    ImmediateGui m_gui;
    // The frame's pointers as the immediate GUI sees them, reused.
    std::vector<ImmediateGui::Pointer> m_guiPointers;
    std::vector<Graphic*> m_graphics; // the frame's, reused
    // The frame's graphics in drawing order with their canvas's scale, reused.
    std::vector<std::pair<const Graphic*, float>> m_drawn;
    DrawList m_drawList;
    // What one graphic below a mask draws, before it is cut to the mask.
    DrawList m_clipped;
    DrawList m_guiDrawList;
    Subscription m_screenPass;
};

// Adds the UI system to the engine (once; a second call returns the first system), after the input
// system, which it installs first when it is not there yet.
UiSystem& InstallUi(Engine& engine);

} // namespace engine::ui
