#pragma once
// The play camera: it follows a target (normally the local player) with exponential smoothing and a
// fixed offset, shakes with Perlin noise when something explodes, and can fly to a point and back or
// over to a new target.
//
// Every frame after all updates it moves the fraction `m_dump` x frame time (at most all) of the way
// from where it stands to the target's last known position plus the offset, and adds the shake. The
// shake is noise of amplitude `m_amplitude` world units that fades linearly to zero over the length of
// the shake, unless it is endless. Both run on game time: with the game paused the camera stands
// still and a shake neither moves it nor decays. While a fly animation runs, following is paused and
// the animation alone moves the camera.
//
// With the movement assist on (`m_fallLookAhead`) it also looks ahead downwards while the target falls:
// it aims below the target by the fall speed times `m_fallLookAheadTime`, at most `m_maxFallLookAhead`
// world units, eased in and out over `m_fallLookAheadSmoothing` seconds, so after a long drop the floor
// is on screen before the landing instead of under the touch controls.
//
// One per scene (a scene singleton): the player's input makes the local player its target, floating
// panels retarget it for a while, spawn points place it, and explosions shake it.

#include "game/core/singletons/SceneSingleton.hpp"

#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/tween/TweenHandle.hpp"

class CameraFollow : public SceneSingleton<CameraFollow> {
public:
    // The followed object, or none; users may write it directly.
    engine::Ref<engine::Transform> m_target;
    // Settings. Smoothing rate per second: the fraction of the remaining distance covered in one frame
    // is `m_dump` x frame time, at most 1.
    float m_dump = 5.0f;
    // Added to the target's position, world units; users may write it directly.
    engine::Vector3 m_offset;
    // Start with an endless shake.
    bool m_shakeOnStart = false;
    // Shake amplitude, world units.
    float m_amplitude = 0.5f;
    // Period scale of the shake: the noise is sampled at elapsed time / `m_frequency`.
    float m_frequency = 0.5f;
    // The look-ahead while falling; the movement assist switches it.
    bool m_fallLookAhead = false;
    float m_fallLookAheadTime = 0.3f;
    float m_maxFallLookAhead = 6.0f;
    float m_fallLookAheadSmoothing = 0.1f;

    void SetTarget(engine::Transform* target) { m_target = target; }
    // Puts the camera at `position` at once.
    void SetPosition(engine::Vector3 position);
    // Shakes for `time` seconds of game time, starting at full strength.
    void Shake(float time);
    void SetEndlessShaking(bool shake);
    // Flies to `pos` in `flyTime` seconds, stays `stayTime` seconds, flies back to where the target
    // was when this was called, then follows again.
    void ShowPoint(engine::Vector3 pos, float flyTime, float stayTime);
    // Drops the running fly animation without finishing it and flies to the target's last known
    // position in `flyTime` seconds; following stays paused until `Compete`.
    void ComeImmediately(float flyTime);
    // Follows `nextTarget` from now on, flying over to it in `flyTime` seconds first.
    void SetTargetWithAnimation(engine::Transform* nextTarget, float flyTime);
    // Stops the running fly animation and follows again.
    void Compete();

    engine::Vector3 targetPosition() const { return m_targetPosition; }
    float shakingTime() const { return m_shakingTime; }
    float currentTime() const { return m_currentTime; }
    bool isLocked() const { return m_isLocked; }
    bool endlessShaking() const { return m_endlessShaking; }
    // How far below the target the camera aims now, world units.
    float fallLookAhead() const { return m_lookAhead; }
    // The running fly animation, if any.
    const engine::TweenHandle& observer() const { return m_observer; }

    void Awake() override;
    void LateUpdate() override;
    void Describe(nlohmann::json& out) const override;

private:
    // This frame's shake offset, world units; lowers `currentTime` by the frame time unless endless.
    engine::Vector2 Shaking(float amplitude, float frequency, float time, float shakeTime,
                            float& currentTime) const;
    // Kills the running fly animation (without finishing it) and keeps `sequence` in its place.
    void Observe(engine::Tween& sequence);
    void Unlock() { m_isLocked = false; }
    // Follows the target's fall speed between the last frame and this one.
    void UpdateFallLookAhead(engine::Vector3 lastTargetPosition);

    engine::Vector3 m_targetPosition;
    float m_shakingTime = 0.0f;
    float m_currentTime = 0.0f;
    bool m_isLocked = false;
    engine::TweenHandle m_observer;
    bool m_endlessShaking = false;
    float m_lookAhead = 0.0f;
    float m_lookAheadVelocity = 0.0f;
};
