/*
 * Poll empties SDL's queue and passes each event to Handle, which deals with quit, window size,
 * keys, text and fingers itself and offers the rest to HandleMouse and HandleController. Input
 * leaves as Feed calls on the input state, while quit and resize go to the listeners. ToScreen and
 * RememberWindow share the last known pixel size, which is refreshed before a position is
 * converted. The controller map pairs each open handle with SDL's instance id, and the handles are
 * closed before the subsystem is given back.
 */
#include "engine/input/SdlEventPump.hpp"

#include "engine/core/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/input/InputState.hpp"

#include <string>

namespace engine {

namespace {

// Scancodes name physical key positions, so the result does not follow the keyboard layout. The
// three ranges rely on KeyCode keeping letters, 1 to 9 and F1 to F12 consecutive, as SDL does:
// SDL_SCANCODE_C is two past SDL_SCANCODE_A and becomes KeyCode::A + 2. A key that is not listed
// gives None.
KeyCode ScancodeToKey(SDL_Scancode scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (scancode - SDL_SCANCODE_A));
    }
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (scancode - SDL_SCANCODE_1));
    }
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (scancode - SDL_SCANCODE_F1));
    }
    switch (scancode) {
    // SDL places 0 after 9, outside the range that starts at 1, so it needs its own case.
    case SDL_SCANCODE_0:
        return KeyCode::Alpha0;
    case SDL_SCANCODE_SPACE:
        return KeyCode::Space;
    case SDL_SCANCODE_RETURN:
        return KeyCode::Return;
    case SDL_SCANCODE_KP_ENTER:
        return KeyCode::KeypadEnter;
    case SDL_SCANCODE_ESCAPE:
        return KeyCode::Escape;
    case SDL_SCANCODE_BACKSPACE:
        return KeyCode::Backspace;
    case SDL_SCANCODE_TAB:
        return KeyCode::Tab;
    case SDL_SCANCODE_DELETE:
        return KeyCode::Delete;
    case SDL_SCANCODE_INSERT:
        return KeyCode::Insert;
    case SDL_SCANCODE_HOME:
        return KeyCode::Home;
    case SDL_SCANCODE_END:
        return KeyCode::End;
    case SDL_SCANCODE_PAGEUP:
        return KeyCode::PageUp;
    case SDL_SCANCODE_PAGEDOWN:
        return KeyCode::PageDown;
    case SDL_SCANCODE_LEFT:
        return KeyCode::LeftArrow;
    case SDL_SCANCODE_RIGHT:
        return KeyCode::RightArrow;
    case SDL_SCANCODE_UP:
        return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN:
        return KeyCode::DownArrow;
    case SDL_SCANCODE_LSHIFT:
        return KeyCode::LeftShift;
    case SDL_SCANCODE_RSHIFT:
        return KeyCode::RightShift;
    case SDL_SCANCODE_LCTRL:
        return KeyCode::LeftControl;
    case SDL_SCANCODE_RCTRL:
        return KeyCode::RightControl;
    case SDL_SCANCODE_LALT:
        return KeyCode::LeftAlt;
    case SDL_SCANCODE_RALT:
        return KeyCode::RightAlt;
    case SDL_SCANCODE_MINUS:
        return KeyCode::Minus;
    case SDL_SCANCODE_EQUALS:
        return KeyCode::Equals;
    default:
        return KeyCode::None;
    }
}

// SDL numbers mouse buttons 1 left, 2 middle, 3 right, 4 and 5 the side buttons.
int MouseButtonNumber(Uint8 sdlButton) {
    // SDL puts middle before right, but here right is 1 and middle is 2, so subtracting one would
    // swap them. An unknown button gives -1.
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    case SDL_BUTTON_X1:
        return 3;
    case SDL_BUTTON_X2:
        return 4;
    default:
        return -1;
    }
}

float AxisValue(Uint8 axis, Sint16 raw) {
    // The signed 16-bit range is lopsided, so each side has its own divisor: -32768 gives exactly
    // -1 and 32767 exactly 1.
    const float value = raw < 0 ? raw / 32768.0f : raw / 32767.0f;
    // SDL's sticks point y down; ours point it up.
    const bool vertical = axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY;
    return vertical ? -value : value;
}

// Text fields edit with Backspace (held, it repeats at the system's rate) and end with Return; SDL
// sends no text for them, so they join the typed text as control characters.
void FeedEditingKey(const SDL_KeyboardEvent& key, InputState& input) {
    const SDL_Scancode code = key.keysym.scancode;
    if (code == SDL_SCANCODE_BACKSPACE) {
        input.Feed(TextInputEvent{"\b"});
    } else if ((code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER) && key.repeat == 0) {
        // A held Return ends the text once: its repeats are skipped here, while those of Backspace
        // pass.
        input.Feed(TextInputEvent{"\n"});
    }
}

} // namespace

SdlEventPump::SdlEventPump(bool startControllers, const Event<>& quitRequested,
                           const Event<int, int>& windowResized)
    : m_quitRequested(quitRequested), m_windowResized(windowResized) {
    if (startControllers) {
        // SDL counts subsystem starts, so only a successful one is recorded for the destructor to
        // undo. A failure is logged and does not stop the pump from handling other events.
        m_startedControllers = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
        if (!m_startedControllers) {
            Log::Warning(std::string("Game controllers are not available: ") + SDL_GetError());
        }
    }
}

SdlEventPump::~SdlEventPump() {
    // After an early SDL_Quit the controllers are already gone with the subsystem.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0) {
        for (const auto& [id, controller] : m_controllers) {
            SDL_GameControllerClose(controller);
        }
    }
    // This comes after the handles are closed, because they need the subsystem. A start made by
    // someone else is not undone here.
    if (m_startedControllers) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

void SdlEventPump::Poll(InputState& input) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        Handle(event, input);
    }
}

void SdlEventPump::ApplyTextInput(const TextInputRequest& request) {
    if (!request.active) {
        // Desktop systems type into the window all the time; only an on-screen keyboard is put away.
        if (SDL_HasScreenKeyboardSupport() == SDL_TRUE) {
            SDL_StopTextInput();
        }
        return;
    }
    // Without a focused window the area stays as it was, and text input still starts.
    if (SDL_Window* window = SDL_GetKeyboardFocus()) {
        int pointsWide = 0, pointsHigh = 0, pixelsWide = 0, pixelsHigh = 0;
        SDL_GetWindowSize(window, &pointsWide, &pointsHigh);
        SDL_GetWindowSizeInPixels(window, &pixelsWide, &pixelsHigh);
        if (pixelsWide > 0 && pixelsHigh > 0) {
            // Screen pixels with y up to window points with y down.
            const float sx = static_cast<float>(pointsWide) / static_cast<float>(pixelsWide);
            const float sy = static_cast<float>(pointsHigh) / static_cast<float>(pixelsHigh);
            // The rectangle's top edge comes from areaMax.y because y is flipped. With 1600x1200
            // pixels on 800x600 points, an area from (200, 100) to (600, 200) becomes x 100, y
            // (1200 - 200) * 0.5 = 500, width 200 and height 50.
            SDL_Rect area{static_cast<int>(request.areaMin.x * sx),
                          static_cast<int>((static_cast<float>(pixelsHigh) - request.areaMax.y) * sy),
                          static_cast<int>((request.areaMax.x - request.areaMin.x) * sx),
                          static_cast<int>((request.areaMax.y - request.areaMin.y) * sy)};
            SDL_SetTextInputRect(&area);
        }
    }
    // Started after the area is set, so that the system already knows where the text goes when its
    // keyboard appears.
    SDL_StartTextInput();
}

void SdlEventPump::Handle(const SDL_Event& event, InputState& input) {
    switch (event.type) {
    case SDL_QUIT:
        // Listeners hear of the quit before the application is told to stop.
        m_quitRequested.Invoke();
        Application::Quit();
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            // The event carries the size in window points; refreshing the stored size first gives
            // the listeners pixels, which differ on high-density displays.
            RememberWindow(event.window.windowID);
            m_windowResized.Invoke(m_pixelWidth, m_pixelHeight);
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (event.key.repeat == 0) {
            // Auto-repeats are dropped so that a held key is one press and one release. A key
            // without a mapping is still fed, as None.
            input.Feed(KeyEvent{ScancodeToKey(event.key.keysym.scancode), event.type == SDL_KEYDOWN});
        }
        if (event.type == SDL_KEYDOWN) {
            // Outside the repeat check above, so that a held Backspace keeps deleting.
            FeedEditingKey(event.key, input);
        }
        break;
    case SDL_TEXTINPUT:
        input.Feed(TextInputEvent{event.text.text});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) {
            break; // SDL's touch imitation of the mouse; the mouse itself is already handled
        }
        const FingerAction action = event.type == SDL_FINGERDOWN ? FingerAction::Down
                                    : event.type == SDL_FINGERUP ? FingerAction::Up
                                                                 : FingerAction::Move;
        // SDL reports fingers as fractions of the window with y down. At 1920x1080 pixels, (0.5,
        // 0.25) becomes (960, 1080 - 270 = 810).
        const Vector2 position = ToScreen(event.tfinger.windowID, event.tfinger.x, event.tfinger.y, true);
        input.Feed(TouchEvent{event.tfinger.touchId, event.tfinger.fingerId, action, position});
        break;
    }
    default:
        // The two handlers share no event type, so at most one of them acts and their order does
        // not matter.
        HandleMouse(event, input);
        HandleController(event, input);
        break;
    }
}

void SdlEventPump::HandleMouse(const SDL_Event& event, InputState& input) {
    // SDL's mouse imitation of touches is skipped: the input state makes its own from the first finger.
    switch (event.type) {
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            input.Feed(MouseMoveEvent{ToScreen(event.motion.windowID, static_cast<float>(event.motion.x),
                                               static_cast<float>(event.motion.y), false)});
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID) {
            input.Feed(MouseButtonEvent{MouseButtonNumber(event.button.button),
                                        event.type == SDL_MOUSEBUTTONDOWN,
                                        ToScreen(event.button.windowID, static_cast<float>(event.button.x),
                                                 static_cast<float>(event.button.y), false)});
        }
        break;
    case SDL_MOUSEWHEEL:
        if (event.wheel.which != SDL_TOUCH_MOUSEID) {
            // Under flipped ("natural") scrolling SDL reports the opposite sign, so it is turned
            // back here. preciseY keeps the fractions of a step that smooth wheels and touchpads
            // send.
            const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            input.Feed(MouseWheelEvent{sign * event.wheel.preciseY});
        }
        break;
    default:
        break;
    }
}

void SdlEventPump::HandleController(const SDL_Event& event, InputState& input) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: {
        // For this event alone `which` is a device index, which can change as controllers come and
        // go. The removal, button and axis events carry the instance id, so the map is keyed by
        // the id read from the opened joystick.
        SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
        if (controller == nullptr) {
            Log::Warning(std::string("Cannot open the game controller: ") + SDL_GetError());
            break;
        }
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        if (!m_controllers.emplace(id, controller).second) {
            SDL_GameControllerClose(controller); // already open: SDL counts opens, so undo this one
        }
        break;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
        const auto found = m_controllers.find(event.cdevice.which);
        if (found != m_controllers.end()) {
            SDL_GameControllerClose(found->second);
            m_controllers.erase(found);
        }
        // Fed even when the map has no such controller, so that the input state also hears of one
        // opened elsewhere.
        input.Feed(GamepadRemovedEvent{event.cdevice.which});
        break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        // SDL's number is cast directly, so GamepadButton has to follow SDL's button order.
        // Numbers beyond the count are dropped, and axes below are treated the same way.
        if (event.cbutton.button < GAMEPAD_BUTTON_COUNT) {
            input.Feed(GamepadButtonEvent{event.cbutton.which,
                                          static_cast<GamepadButton>(event.cbutton.button),
                                          event.type == SDL_CONTROLLERBUTTONDOWN});
        }
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (event.caxis.axis < GAMEPAD_AXIS_COUNT) {
            input.Feed(GamepadAxisEvent{event.caxis.which, static_cast<GamepadAxis>(event.caxis.axis),
                                        AxisValue(event.caxis.axis, event.caxis.value)});
        }
        break;
    default:
        break;
    }
}

Vector2 SdlEventPump::RememberWindow(Uint32 windowId) {
    // Id 0 means the event names no window. Then, or when the window is gone, the last pixel size
    // is kept and points count as pixels.
    SDL_Window* window = windowId == 0 ? nullptr : SDL_GetWindowFromID(windowId);
    if (window == nullptr) {
        return {1.0f, 1.0f};
    }
    int pointWidth = 0;
    int pointHeight = 0;
    SDL_GetWindowSize(window, &pointWidth, &pointHeight);
    // Stored before the check on points, so the pixel size is updated even when no ratio can be
    // formed.
    SDL_GetWindowSizeInPixels(window, &m_pixelWidth, &m_pixelHeight);
    if (pointWidth <= 0 || pointHeight <= 0) {
        return {1.0f, 1.0f};
    }
    return {static_cast<float>(m_pixelWidth) / static_cast<float>(pointWidth),
            static_cast<float>(m_pixelHeight) / static_cast<float>(pointHeight)};
}

Vector2 SdlEventPump::ToScreen(Uint32 windowId, float x, float y, bool normalized) {
    // Called even for normalized input, which ignores the ratio, because it also refreshes the
    // pixel size used below.
    const Vector2 pixelsPerPoint = RememberWindow(windowId);
    const Vector2 scale = normalized
                              ? Vector2{static_cast<float>(m_pixelWidth), static_cast<float>(m_pixelHeight)}
                              : pixelsPerPoint;
    // Scaling comes before the flip, since the height is in pixels. With 1600x1200 pixels on
    // 800x600 points, the mouse at (100, 50) becomes (200, 1200 - 100 = 1100).
    return {x * scale.x, static_cast<float>(m_pixelHeight) - y * scale.y};
}

} // namespace engine
