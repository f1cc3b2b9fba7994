/*
 * Keeps a list of the existing cameras, which the constructor and destructor update, and picks the
 * main one from it. Conversions between screen and world go through a CameraView built afresh from
 * the transform and the screen size on each call, so no cached view can go stale.
 */
#include "engine/render/Camera.hpp"

#include "engine/render/Screen.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {

namespace {
// Created on first use, so a camera constructed during static initialisation still finds the list
// ready.
std::vector<Camera*>& Instances() {
    static std::vector<Camera*> instances;
    return instances;
}
} // namespace

Camera::Camera() {
    Instances().push_back(this);
}

Camera::~Camera() {
    std::erase(Instances(), this);
}

const std::vector<Camera*>& Camera::all() {
    return Instances();
}

Camera* Camera::main() {
    Camera* firstActive = nullptr;
    for (Camera* camera : Instances()) {
        if (!camera->isActiveAndEnabled()) {
            continue;
        }
        if (camera->gameObject().tag() == MAIN_CAMERA_TAG) {
            return camera;
        }
        firstActive = firstActive != nullptr ? firstActive : camera;
    }
    return firstActive;
}

int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}

CameraView Camera::view() const {
    CameraView result;
    result.position = transform().position();
    result.rotation = transform().rotation();
    result.orthographicSize = m_orthographicSize;
    result.pixelWidth = pixelWidth();
    result.pixelHeight = pixelHeight();
    return result;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector2 world = view().ScreenToWorld(screen);
    // A camera at z -10 and a screen z of 10 give world z 0; WorldToScreenPoint subtracts the same
    // offset.
    return {world.x, world.y, transform().position().z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector2 screen = view().WorldToScreen(world);
    return {screen.x, screen.y, world.z - transform().position().z};
}

void Camera::Describe(nlohmann::json& out) const {
    out["orthographicSize"] = m_orthographicSize;
    out["depth"] = m_depth;
}

} // namespace engine
