/*
 * Assembles the play camera on an existing camera object and returns its follow component, so the
 * caller can give it a target.
 */
#include "game/camera/PlayCamera.hpp"

#include "game/camera/CameraFollow.hpp"
#include "game/camera/Distortion.hpp"
#include "game/camera/DistortionController.hpp"

#include "engine/render/Camera.hpp"

CameraFollow& PlayCamera::Add(engine::Camera& camera, const CameraBounds::Rect& bounds) {
    engine::GameObject& object = camera.gameObject();
    CameraFollow& follow = object.AddComponent<CameraFollow>();
    follow.m_dump = DUMP;
    // Taking the offset's z from the camera preserves its depth for a target at z = 0: a camera at
    // -10 stays at -10.
    follow.m_offset = {0.0f, LOOK_UP, object.transform().position().z};
    object.AddComponent<CameraBounds>().m_bounds = bounds;
    object.AddComponent<Distortion>().m_distortionSettings = DistortionSettings::Load();
    object.AddComponent<DistortionController>();
    return follow;
}
