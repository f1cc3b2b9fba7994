/*
 * Places and turns a pointer towards the level's exit, once per frame. Update makes sure there is
 * an exit, shows or hides the pointer, and passes the exit's screen position to Point. Point
 * either puts the pointer on the exit or walks the rectangle's border for the nearest spot. Start
 * must have found the rectangle first; without it the pointer stays hidden.
 */
#include "game/ui/hud/ExitMarker.hpp"

#include "engine/core/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/RectTransform.hpp"

#include <cmath>
#include <numbers>

namespace {

engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

float Dot(engine::Vector3 a, engine::Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

engine::Vector3 Minus(engine::Vector3 a, engine::Vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

// Projects p onto the line and clamps to the ends: for a (0, 0), b (10, 0) and p (4, 3), t is 40 /
// 100 = 0.4, giving (4, 0).
engine::Vector3 NearestOnSegment(engine::Vector3 a, engine::Vector3 b, engine::Vector3 p) {
    const engine::Vector3 ab = Minus(b, a);
    const float lengthSquared = Dot(ab, ab);
    // A segment without length, as in a rectangle of zero width, would divide by zero below.
    if (lengthSquared == 0.0f) {
        return a;
    }
    const float t = Dot(Minus(p, a), ab) / lengthSquared;
    return t < 0.0f ? a : t > 1.0f ? b : Lerp(a, b, t);
}

float DistanceSquared(engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 d = Minus(a, b);
    return Dot(d, d);
}

} // namespace

engine::Vector3 ExitMarker::NearestPathPoint(const std::vector<engine::Vector3>& path,
                                             engine::Vector3 target) {
    if (path.empty()) {
        return target;
    }
    engine::Vector3 best = path.front();
    float bestDistance = DistanceSquared(best, target);
    // Written as i + 1 so that a path of one point runs no segment and returns that point.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const engine::Vector3 candidate = NearestOnSegment(path[i], path[i + 1], target);
        const float distance = DistanceSquared(candidate, target);
        if (distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

void ExitMarker::Start() {
    m_rectTransform = GetComponent<engine::ui::RectTransform>();
    FindExit();
}

void ExitMarker::FindExit() {
    for (engine::GameObject* const object : engine::FindGameObjectsWithTag(EXIT_TAG)) {
        m_exit = &object->transform();
        break;
    }
}

void ExitMarker::Update() {
    // Cleared each frame, so path() is empty whenever the pointer is hidden or sits on the exit.
    m_path.clear();
    // A joined device's exit is the host's copy, which replaces the one its own map made.
    if (!m_exit) {
        FindExit();
    }
    engine::ui::RectTransform* const marker = m_marker.get();
    const engine::Camera* const camera = engine::Camera::main();
    const bool canPoint = m_exit && m_rectTransform && camera != nullptr;
    // SetActive is called only when the state really changes.
    if (marker != nullptr && marker->gameObject().activeSelf() != canPoint) {
        marker->gameObject().SetActive(canPoint);
    }
    if (!canPoint || marker == nullptr) {
        return;
    }
    Point(camera->WorldToScreenPoint(m_exit->position()));
}

void ExitMarker::Point(engine::Vector3 exitOnScreen) {
    // Depth is dropped so that distances are measured on the screen alone.
    const engine::Vector3 exit{exitOnScreen.x, exitOnScreen.y, 0.0f};
    const engine::ui::Rect box = m_rectTransform->screenRect();
    engine::Transform& pointer = m_marker->transform();
    if (box.Contains({exit.x, exit.y})) {
        pointer.setPosition(exit);
        // Half a turn makes the pointer's up axis face down.
        pointer.setRotation(-180.0f);
        return;
    }
    const engine::Vector3 lowerLeft{box.min.x, box.min.y, 0.0f};
    // The first corner is repeated at the end to close the loop; without it the bottom edge would
    // be missing.
    m_path = {lowerLeft,
              {box.min.x, box.max.y, 0.0f},
              {box.max.x, box.max.y, 0.0f},
              {box.max.x, box.min.y, 0.0f},
              lowerLeft};
    const engine::Vector3 at = NearestPathPoint(m_path, exit);
    pointer.setPosition(at);
    // The pointer's up axis turned towards the exit: up (0, 1) turned by a degrees is (-sin a, cos a).
    const float degrees = std::atan2(-(exit.x - at.x), exit.y - at.y) * 180.0f / std::numbers::pi_v<float>;
    pointer.setRotation(degrees);
}
