/*
 * Runs the input steps of a frame in a fixed order: poll SDL, pass on a changed text-input
 * request, apply the script, then commit it all as the frame's view. It also registers its state
 * as the current one for Input while it exists.
 */
#include "engine/input/InputSystem.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/SdlEventPump.hpp"

namespace engine {

// The pump is given both events, which are declared before it and so already constructed.
InputSystem::InputSystem(bool gamepads)
    : m_pump(std::make_unique<SdlEventPump>(gamepads, m_quitRequested, m_windowResized)) {
    Input::SetCurrent(&m_state);
}

InputSystem::~InputSystem() {
    Input::SetCurrent(nullptr);
}

void InputSystem::BeginFrame() {
    if (SDL_WasInit(SDL_INIT_EVENTS) != 0) {
        m_pump->Poll(m_state);
    }
    // The request is compared with the last one applied, so SDL hears only of changes; without
    // video it stays pending.
    if (m_state.textInput() != m_appliedTextInput && SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        m_pump->ApplyTextInput(m_state.textInput());
        m_appliedTextInput = m_state.textInput();
    }
    const float deltaTime = Time::unscaledDeltaTime();
    // The script must run before the commit below, or its events would show a frame late.
    if (m_script) {
        m_script->ApplyFrame(deltaTime, m_state);
    }
    m_state.BeginFrame(deltaTime);
}

InputSystem& InstallInput(Engine& engine) {
    if (InputSystem* existing = engine.GetSystem<InputSystem>()) {
        return *existing;
    }
    return engine.AddSystem(std::make_unique<InputSystem>(!engine.config().headless));
}

} // namespace engine
