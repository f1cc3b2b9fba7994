/*
 * Drives an InputSystem inside a headless engine with SDL events and checks the results through
 * the static Input calls. Events wait in SDL's queue until RunFrame, so a test pushes them, calls
 * Frame and then reads. Resizing and the virtual controller go through SDL's own functions instead
 * of hand-made events. SDL and the window are set up before the engine and taken down after it.
 */
#include "engine/input/InputSystem.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"

#include "tests/support/HeadlessEngine.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>

namespace {

using engine::Input;
using engine::KeyCode;

// Real SDL events through the real pump: SDL runs with the dummy video driver and a 640x480 window.
class InputSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The dummy driver's window never has keyboard focus, and SDL drops controller input for
        // a game without focus unless told otherwise.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        // A fatal failure here skips the test body, but TearDown still runs, so it has to cope
        // with a missing window or engine.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        m_window = SDL_CreateWindow("input test", 0, 0, 640, 480, 0);
        ASSERT_NE(m_window, nullptr) << SDL_GetError();
        m_engine.emplace();
        // Ownership moves to the engine; the plain pointer may be used only while the engine
        // exists.
        m_input = &m_engine->AddSystem(std::make_unique<engine::InputSystem>(true));
        Frame(); // takes the window's own start-up events
    }
    // The engine goes first because its input system works on SDL, then the window, and SDL itself
    // last.
    void TearDown() override {
        m_engine.reset();
        if (m_window != nullptr) {
            SDL_DestroyWindow(m_window);
        }
        SDL_Quit();
    }

    void Frame() { m_engine->RunFrame(0.02f); }
    // SDL copies the event into its queue and returns 1 only if it was really added; a filtered
    // event gives 0. A failed assertion leaves just this helper, not the calling test.
    void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    // Only the scancode identifies the key; keysym.sym stays zero, so these tests depend on keys
    // being mapped by their scancode.
    void PushKey(SDL_Scancode scancode, bool down, bool repeat = false) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.windowID = SDL_GetWindowID(m_window);
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.repeat = repeat ? 1 : 0;
        event.key.keysym.scancode = scancode;
        Push(event);
    }
    // Coordinates are SDL's, counted from the top left of the window. `which` names the mouse, and
    // SDL_TOUCH_MOUSEID there marks an event that SDL made from a finger.
    void PushMouseButton(int x, int y, bool down, Uint32 which = 0) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.windowID = SDL_GetWindowID(m_window);
        event.button.which = which;
        event.button.button = SDL_BUTTON_MIDDLE;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = y;
        Push(event);
    }

    SDL_Window* m_window = nullptr;
    std::optional<HeadlessEngine> m_engine;
    engine::InputSystem* m_input = nullptr;
};

TEST_F(InputSystemTest, KeyEventsDriveKeysAndNamedButtonsForOneFrame) {
    PushKey(SDL_SCANCODE_SPACE, true);
    // One key may drive several named buttons: Escape has to raise both Cancel and Pause.
    PushKey(SDL_SCANCODE_ESCAPE, true);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    EXPECT_TRUE(Input::GetButtonDown("Cancel"));
    EXPECT_TRUE(Input::GetButtonDown("Pause"));
    PushKey(SDL_SCANCODE_SPACE, true, true); // the keyboard's auto-repeat is no new press
    Frame();
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_FALSE(Input::GetButtonDown("Jump"));
    PushKey(SDL_SCANCODE_SPACE, false);
    PushKey(SDL_SCANCODE_F11, true);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_TRUE(Input::GetButtonUp("Jump"));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::F11));
    // With no new events the edges of the frame before must be gone.
    Frame();
    EXPECT_FALSE(Input::GetButtonUp("Jump"));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::F11));
}

TEST_F(InputSystemTest, PositionsAreScreenPixelsFromTheBottomLeft) {
    // y is flipped against the window height: 480 - 20 = 460.
    PushMouseButton(10, 20, true);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.windowID = SDL_GetWindowID(m_window);
    // Both the whole and the precise amount are filled in, so the two agree whichever is read.
    wheel.wheel.y = -1;
    wheel.wheel.preciseY = -1.0f;
    Push(wheel);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(2));
    EXPECT_EQ(Input::mousePosition(), (engine::Vector2{10.0f, 460.0f}));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), -1.0f);

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.windowID = SDL_GetWindowID(m_window);
    finger.tfinger.touchId = 77;
    // A large system number must still come out as the small id 0.
    finger.tfinger.fingerId = 123456789;
    // Finger positions are fractions of the window, again from the top: 0.25 * 640 = 160 and (1 -
    // 0.75) * 480 = 120.
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.75f;
    Push(finger);
    // The middle button is still held from the first push, so acting on this release would end it.
    // Taking its position would put the mouse at (300, 180) instead of on the finger.
    PushMouseButton(300, 300, false, SDL_TOUCH_MOUSEID); // SDL's own mouse imitation of the finger
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (engine::Vector2{160.0f, 120.0f}));
    EXPECT_TRUE(Input::GetMouseButton(2)); // the imitated release was ignored
    EXPECT_EQ(Input::mousePosition(), (engine::Vector2{160.0f, 120.0f}));
}

TEST_F(InputSystemTest, TextTypedInAFrameIsThatFramesInputStringWithTheEditingKeysInItsPlace) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The text sits in a fixed array inside the event, hence the bounded copy. It is not ASCII, so
    // its bytes have to pass through unchanged.
    SDL_strlcpy(text.text.text, "\xd0\xb6", sizeof(text.text.text));
    Push(text);
    PushKey(SDL_SCANCODE_BACKSPACE, true);
    PushKey(SDL_SCANCODE_BACKSPACE, true, true); // held: the system's repeat edits again
    PushKey(SDL_SCANCODE_RETURN, true);
    PushKey(SDL_SCANCODE_RETURN, true, true); // a held Return ends an edit only once
    Frame();
    // The text comes first, then one \b for the press and one for its repeat, then a single \n,
    // all in the order of the events.
    EXPECT_EQ(Input::inputString(), "\xd0\xb6\b\b\n");
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Backspace));
    Frame();
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputSystemTest, TheSystemsTextInputFollowsTheRequestOfTheGame) {
    // Text input is switched off first, so that the SDL_TRUE below can only come from the game's
    // request.
    SDL_StopTextInput();
    Input::StartTextInput({10, 20}, {200, 60});
    Frame();
    EXPECT_TRUE(Input::isTextInputActive());
    EXPECT_EQ(SDL_IsTextInputActive(), SDL_TRUE);
    Input::StopTextInput();
    Frame();
    EXPECT_FALSE(Input::isTextInputActive());
}

TEST_F(InputSystemTest, WindowQuitAndResizeAreRaised) {
    // The callbacks write to these locals by reference, so they must not run after the test body
    // has returned.
    int quits = 0;
    const auto quitting = m_input->quitRequested().Add([&quits] { ++quits; });
    int width = 0;
    int height = 0;
    const auto resizing = m_input->windowResized().Add([&width, &height](int w, int h) {
        width = w;
        height = h;
    });
    // No event is pushed for this; the size change itself has to reach the callback by way of SDL.
    SDL_SetWindowSize(m_window, 800, 600);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    Frame();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(engine::Application::isQuitting());
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 600);
}

TEST_F(InputSystemTest, GameControllersArePickedUpWhenPluggedAndReleasedWhenUnplugged) {
    // The virtual device has as many axes and buttons as SDL's controller enums name, so those
    // constants can serve directly as its indices. The result is a device index, negative on
    // failure.
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    // This handle belongs to the test and is needed to set the virtual inputs.
    SDL_Joystick* joystick = SDL_JoystickOpen(device);
    ASSERT_NE(joystick, nullptr) << SDL_GetError();
    // This frame lets the input system notice the new controller before any of its inputs change.
    Frame();
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    // The lowest 16-bit value must give exactly -1; dividing it by 32767 would overshoot slightly.
    // The vertical axis also changes sign, since SDL counts up as negative and the game reads it
    // as 1.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -32768); // SDL's up
    Frame();
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.0f);

    // Button A is never let go, so the release seen in the next frame comes from the unplugging
    // alone.
    SDL_JoystickClose(joystick);
    SDL_JoystickDetachVirtual(device);
    Frame();
    EXPECT_TRUE(Input::GetButtonUp("Jump"));
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

} // namespace
