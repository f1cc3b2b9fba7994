#pragma once
// Drains SDL's event queue once per frame: keyboard, mouse, touch, text and game-controller events
// become input events for the input state, and the window's quit and resize notifications go to
// the listeners. With game controllers on, the pump starts SDL's controller support for its
// lifetime; controllers are opened when SDL reports them (at start-up and when plugged in) and
// closed when they are unplugged. Mouse and touch positions are converted to screen
// pixels with the origin at the bottom-left, using the size of the window the event belongs to.

#include "engine/core/Event.hpp"
#include "engine/core/Vector2.hpp"

#include <SDL.h>

#include <map>

namespace engine {

class InputState;
struct TextInputRequest;

class SdlEventPump {
public:
    // The listeners are the input system's events and outlive the pump. Without controller
    // support started, controller events (if any) come only from whoever else started it.
    SdlEventPump(bool startControllers, const Event<>& quitRequested, const Event<int, int>& windowResized);
    ~SdlEventPump();
    SdlEventPump(const SdlEventPump&) = delete;
    SdlEventPump& operator=(const SdlEventPump&) = delete;

    void Poll(InputState& input);
    // Starts or stops the system's text input (the on-screen keyboard on a phone).
    void ApplyTextInput(const TextInputRequest& request);

private:
    void Handle(const SDL_Event& event, InputState& input);
    void HandleMouse(const SDL_Event& event, InputState& input);
    void HandleController(const SDL_Event& event, InputState& input);
    // A position in window points (or 0..1 of the window when `normalized`) in screen pixels.
    Vector2 ToScreen(Uint32 windowId, float x, float y, bool normalized);
    // Remembers the pixel size of the window (when there is one by that id); returns its pixels
    // per point.
    Vector2 RememberWindow(Uint32 windowId);

    const Event<>& m_quitRequested;
    const Event<int, int>& m_windowResized;
    bool m_startedControllers = false;
    std::map<SDL_JoystickID, SDL_GameController*> m_controllers;
    // Of the last window seen; used for events that name no window.
    int m_pixelWidth = 0;
    int m_pixelHeight = 0;
};

} // namespace engine
