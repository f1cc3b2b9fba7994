#pragma once
// Keeps the play camera's view inside a rectangle of the level.
//
// From the camera's orthographic size s (half the view's height) and aspect ratio a it works out the
// range the camera's centre may take so the view stays inside `m_bounds`, and every frame after all
// updates it clamps the camera's x and y into that range (z is left alone): a value below the minimum
// takes the minimum, otherwise a value above the maximum takes the maximum. When the rectangle is
// narrower or lower than the view the minimum lies above the maximum, and the same rule puts the
// camera on one of the two. Put it on the camera object after `CameraFollow`: components update in
// the order they were added, so the clamp then comes after the follow step.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Vector2.hpp"

namespace engine {
class Camera;
}

class CameraBounds : public engine::Component {
public:
    // A rectangle in world units by its centre and its size.
    struct Rect {
        float x = 0.0f;
        float y = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
    };

    // Setting: the allowed area.
    Rect m_bounds;

    // Recomputes the allowed range of the camera's centre from the camera's current size and aspect.
    void CalculateBounds();

    engine::Vector2 minCamera() const { return m_minCamera; }
    engine::Vector2 maxCamera() const { return m_maxCamera; }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    static float Clamp(float value, float min, float max);

    engine::Ref<engine::Camera> m_camera;
    engine::Vector2 m_minCamera;
    engine::Vector2 m_maxCamera;
};
