/*
 * Forwards static calls to the one InputState that SetCurrent installed. Reads return a neutral
 * value while none is installed, and writes to the virtual controls or the text input request are
 * dropped. Keys, mouse buttons, touches and typed text come from the state's devices, while named
 * axes and buttons are answered by the state itself.
 */
#include "engine/input/Input.hpp"

#include "engine/core/Assert.hpp"
#include "engine/input/InputState.hpp"

namespace engine {

namespace {
// Borrowed, not owned: nothing here deletes it, so it must be set back to null before the state is
// destroyed.
InputState* g_state = nullptr;

const ButtonFrame& KeyFrame(KeyCode key) {
    // Static because the function returns a reference, which must stay valid after the call when
    // there is no state or no real key.
    static const ButtonFrame none;
    // None and Count are enum values but not keys; the device lookup indexes its array without a
    // range check, so they are stopped here.
    const bool valid = key != KeyCode::None && key != KeyCode::Count;
    return g_state != nullptr && valid ? g_state->devices().key(key) : none;
}

ButtonFrame MouseFrame(int button) {
    // The device returns null for an unknown button number. That and a missing state both end as a
    // default frame, which reads as not held, not down and not up.
    const ButtonFrame* frame = g_state == nullptr ? nullptr : g_state->devices().mouseButton(button);
    return frame == nullptr ? ButtonFrame{} : *frame;
}
} // namespace

void Input::SetCurrent(InputState* state) {
    // A running state has to be cleared with null before another is set; clearing is allowed at
    // any time, even twice.
    ZET_ASSERT(state == nullptr || g_state == nullptr,
               "Only one input system may run at a time; install input once per engine with InstallInput");
    g_state = state;
}

float Input::GetAxis(std::string_view name) {
    return g_state == nullptr ? 0.0f : g_state->GetAxis(name);
}

float Input::GetAxisRaw(std::string_view name) {
    return g_state == nullptr ? 0.0f : g_state->GetAxisRaw(name);
}

bool Input::GetButton(std::string_view name) {
    return g_state != nullptr && g_state->GetButton(name);
}

bool Input::GetButtonDown(std::string_view name) {
    return g_state != nullptr && g_state->GetButtonDown(name);
}

bool Input::GetButtonUp(std::string_view name) {
    return g_state != nullptr && g_state->GetButtonUp(name);
}

bool Input::GetKey(KeyCode key) {
    return KeyFrame(key).held;
}

bool Input::GetKeyDown(KeyCode key) {
    return KeyFrame(key).down();
}

bool Input::GetKeyUp(KeyCode key) {
    return KeyFrame(key).up();
}

bool Input::GetMouseButton(int button) {
    return MouseFrame(button).held;
}

bool Input::GetMouseButtonDown(int button) {
    return MouseFrame(button).down();
}

bool Input::GetMouseButtonUp(int button) {
    return MouseFrame(button).up();
}

Vector2 Input::mousePosition() {
    return g_state == nullptr ? Vector2{} : g_state->devices().mousePosition();
}

const std::vector<Touch>& Input::touches() {
    static const std::vector<Touch> none;
    return g_state == nullptr ? none : g_state->devices().touches();
}

int Input::touchCount() {
    return static_cast<int>(touches().size());
}

Touch Input::GetTouch(int index) {
    ZET_ASSERT(index >= 0 && index < touchCount(),
               "Input::GetTouch: index must be below Input::touchCount()");
    // The range is tested again so that a bad index gives a default Touch instead of reading
    // outside the vector if execution continues past the assert.
    return index >= 0 && index < touchCount() ? touches()[static_cast<std::size_t>(index)] : Touch{};
}

const std::string& Input::inputString() {
    static const std::string none;
    // The reference leads to the devices' own string, which the next commit overwrites; copy it to
    // keep the text longer.
    return g_state == nullptr ? none : g_state->devices().text();
}

void Input::StartTextInput(Vector2 areaMin, Vector2 areaMax) {
    if (g_state != nullptr) {
        g_state->setTextInput({true, areaMin, areaMax});
    }
}

void Input::StopTextInput() {
    if (g_state != nullptr) {
        // An empty request resets the area together with the active flag.
        g_state->setTextInput({});
    }
}

bool Input::isTextInputActive() {
    return g_state != nullptr && g_state->textInput().active;
}

void Input::SetVirtualAxis(std::string_view name, float value, InputSource source) {
    if (g_state != nullptr) {
        g_state->virtualControls().SetAxis(name, value, source);
    }
}

void Input::PressVirtualButton(std::string_view name, InputSource source) {
    if (g_state != nullptr) {
        g_state->virtualControls().PressButton(name, source);
    }
}

void Input::ReleaseVirtualButton(std::string_view name, InputSource source) {
    if (g_state != nullptr) {
        g_state->virtualControls().ReleaseButton(name, source);
    }
}

void Input::ReleaseVirtualSource(InputSource source) {
    if (g_state != nullptr) {
        g_state->virtualControls().ReleaseSource(source);
    }
}

} // namespace engine
