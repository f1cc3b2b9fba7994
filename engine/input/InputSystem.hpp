#pragma once
// The input module's place in the frame loop. At the start of every frame it drains SDL's event
// queue (when SDL's event support is running; a headless run without a window has none), applies
// the input script if there is one, and makes all of it the frame's view of input, before any
// component reads it. As the owner of the one event pump of the game it also passes on the
// window's notifications: a quit request (after which `Application::isQuitting()` is true) and a
// new window size in pixels, for the renderer.

#include "engine/core/EngineSystem.hpp"
#include "engine/core/Event.hpp"
#include "engine/input/InputScript.hpp"
#include "engine/input/InputState.hpp"

#include <memory>
#include <optional>

namespace engine {

class Engine;
class SdlEventPump;

class InputSystem final : public EngineSystem {
public:
    // `gamepads`: start SDL's game-controller support (windowed runs); headless runs leave it off
    // so nothing outside the script reaches them.
    explicit InputSystem(bool gamepads);
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    void BeginFrame() override;

    // Replaces any earlier script; its frame 0 is the next frame.
    void SetScript(InputScript script) { m_script = std::move(script); }
    const InputScript* script() const { return m_script ? &*m_script : nullptr; }

    InputState& state() { return m_state; }
    Event<>& quitRequested() { return m_quitRequested; }
    // Width and height of the window's drawing area in pixels.
    Event<int, int>& windowResized() { return m_windowResized; }

private:
    InputState m_state;
    Event<> m_quitRequested;
    Event<int, int> m_windowResized;
    std::unique_ptr<SdlEventPump> m_pump; // keeps SDL out of this header
    std::optional<InputScript> m_script;
    // The text-input request the system was last given.
    TextInputRequest m_appliedTextInput;
};

// Adds the input system to the engine (once; a second call returns the first system), with game
// controllers unless the engine is headless.
InputSystem& InstallInput(Engine& engine);

} // namespace engine
