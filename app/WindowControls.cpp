/*
 * Runs after each update and borrows the device, which must outlive it.
 */
#include "app/WindowControls.hpp"

#include "engine/input/Input.hpp"
#include "engine/render/RenderDevice.hpp"

void WindowControls::AfterUpdate() {
    if (engine::Input::GetKeyDown(engine::KeyCode::F11)) {
        m_device.ToggleFullscreen();
    }
}
