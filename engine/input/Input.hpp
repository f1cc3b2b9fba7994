#pragma once
// What game code calls to read input, and what the on-screen controls call to drive it: the
// running `InputSystem`'s state behind static functions. Everything reads the frame's view, fixed
// at the frame start. Without an input system every read is neutral (0, false, no touches).
//
// Positions are screen pixels with the origin at the bottom-left corner and y up.

#include "engine/core/Vector2.hpp"
#include "engine/input/KeyCode.hpp"
#include "engine/input/MultiSourceButton.hpp"
#include "engine/input/Touch.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputState;

class Input {
public:
    // A named axis, -1..1: key input smoothed by the axis settings, sticks and virtual values as
    // they are.
    static float GetAxis(std::string_view name);
    // The same without smoothing: -1, 0 or 1 from keys.
    static float GetAxisRaw(std::string_view name);
    static bool GetButton(std::string_view name);
    // Went down (up) this frame; true in exactly one frame per press (release).
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // 0 left, 1 right, 2 middle, 3 and 4 the side buttons; other numbers read false.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();

    static int touchCount();
    // The touch at `index` (0 <= index < touchCount()), in touch-down order.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    // Text typed this frame, UTF-8. A press of Backspace (repeats included) adds '\b', of Return or
    // Enter '\n', so a text field can edit with the keyboard's own layout and repeat rate.
    static const std::string& inputString();

    // Asks for the system's text input while a text field is being edited: on a phone the on-screen
    // keyboard comes up, and the system keeps the area (screen pixels, origin bottom-left) in view.
    static void StartTextInput(Vector2 areaMin, Vector2 areaMax);
    static void StopTextInput();
    static bool isTextInputActive();

    // The virtual controls. `source` tells the drivers of one name apart: an on-screen control
    // passes its object's `instanceId()`.
    static void SetVirtualAxis(std::string_view name, float value, InputSource source);
    static void PressVirtualButton(std::string_view name, InputSource source);
    static void ReleaseVirtualButton(std::string_view name, InputSource source);
    static void ReleaseVirtualSource(InputSource source);

    // The state the functions above use; the input system sets it for its lifetime.
    static void SetCurrent(InputState* state);
};

} // namespace engine
