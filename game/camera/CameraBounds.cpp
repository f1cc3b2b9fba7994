/*
 * Clamps the camera's position into a range derived from its view size and the level rectangle.
 * `LateUpdate` derives the range afresh before clamping, so a zoom or a changed `m_bounds` counts
 * in the same frame.
 */
#include "game/camera/CameraBounds.hpp"

#include "game/core/utils/ComponentExtensions.hpp"

#include "engine/render/Camera.hpp"

void CameraBounds::Awake() {
    m_camera = ComponentExtensions::GetRequiredComponent<engine::Camera>(*this);
}

void CameraBounds::Start() {
    CalculateBounds();
}

void CameraBounds::CalculateBounds() {
    if (!m_camera) {
        return;
    }
    const float s = m_camera->orthographicSize();
    const float a = m_camera->aspect();
    // With s = 5, a = 2 and a rectangle 40 by 20 centred on 0, x may run from -10 to 10 and y from
    // -5 to 5.
    m_minCamera = {m_bounds.x - m_bounds.width / 2.0f + s * a, m_bounds.y - m_bounds.height / 2.0f + s};
    m_maxCamera = {m_bounds.x + m_bounds.width / 2.0f - s * a, m_bounds.y + m_bounds.height / 2.0f - s};
}

void CameraBounds::LateUpdate() {
    if (!m_camera) {
        return;
    }
    CalculateBounds();
    const engine::Vector3 position = transform().position();
    transform().setPosition({Clamp(position.x, m_minCamera.x, m_maxCamera.x),
                             Clamp(position.y, m_minCamera.y, m_maxCamera.y), position.z});
}

float CameraBounds::Clamp(float value, float min, float max) {
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}
