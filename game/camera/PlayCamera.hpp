#pragma once
// Fits a scene's camera out as the play camera: following with shake and fly animations, kept inside
// the level's rectangle, with the lens effect switched by the player's settings. The components are
// added in the order they must update (the clamp after the follow step), with the lens strengths of
// the settings asset.

#include "game/camera/CameraBounds.hpp"

namespace engine {
class Camera;
}

class CameraFollow;

class PlayCamera {
public:
    // Smoothing rate per second of the play camera.
    static constexpr float DUMP = 5.0f;
    // The camera looks this many world units above its target, so more of what lies ahead shows.
    static constexpr float LOOK_UP = 1.0f;

    // Adds the play camera's components to the object of `camera`; the camera keeps its depth (z).
    static CameraFollow& Add(engine::Camera& camera, const CameraBounds::Rect& bounds);
};
