/*
 * Each late update reads the target's position, updates the fall look-ahead from the change since
 * the previous frame and then, unless locked, moves the camera and adds the shake. The flight
 * methods set `m_isLocked` and hand their tween to `Observe`, which holds one flight at a time.
 * `Shake` and `SetEndlessShaking` only set the timers that the next unlocked frame reads.
 */
#include "game/camera/CameraFollow.hpp"

#include "engine/core/Mathf.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/PerlinNoise.hpp"
#include "engine/tween/Tweens.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

void CameraFollow::Awake() {
    Instance = this;
    m_targetPosition = transform().position();
    if (m_shakeOnStart) {
        SetEndlessShaking(true);
    }
}

void CameraFollow::LateUpdate() {
    const engine::Vector3 lastTargetPosition = m_targetPosition;
    if (m_target) {
        m_targetPosition = m_target->position();
    }
    // Runs before the lock check so the target's position stays current during a flight; otherwise
    // the first frame after it would see the whole flight's movement as a single drop.
    UpdateFallLookAhead(lastTargetPosition);
    if (m_isLocked) {
        return;
    }
    // At the default rate of 5, a frame of 0.02 s covers a tenth of the distance; the clamp keeps
    // a frame longer than 0.2 s from overshooting the goal.
    const float t = std::clamp(m_dump * engine::Time::deltaTime(), 0.0f, 1.0f);
    // The call itself lowers `m_currentTime`, passed by reference, so a shake does not run down
    // while the camera is locked.
    const engine::Vector2 shake =
        Shaking(m_amplitude, m_frequency, engine::Time::time(), m_shakingTime, m_currentTime) *
        engine::Time::timeScale();
    const engine::Vector3 p = transform().position();
    const engine::Vector3 goal = m_targetPosition + m_offset - engine::Vector3{0.0f, m_lookAhead, 0.0f};
    transform().setPosition(
        {p.x + (goal.x - p.x) * t + shake.x, p.y + (goal.y - p.y) * t + shake.y, p.z + (goal.z - p.z) * t});
}

void CameraFollow::UpdateFallLookAhead(engine::Vector3 lastTargetPosition) {
    // A target that moves further than this in one frame was placed, not falling.
    constexpr float TELEPORT = 2.0f;
    const float dt = engine::Time::deltaTime();
    // A paused frame has no duration to divide by, so the look-ahead keeps its value.
    if (dt <= 0.0f) {
        return;
    }
    const float drop = lastTargetPosition.y - m_targetPosition.y;
    // A drop of 0.2 units in 0.02 s is 10 units per second, which asks for 3 units of look-ahead
    // at the default 0.3 s; from 20 units per second the default cap of 6 holds. Rising or
    // standing still asks for 0.
    const float fallSpeed = m_fallLookAhead && drop > 0.0f && drop < TELEPORT ? drop / dt : 0.0f;
    const float wanted = std::min(fallSpeed * m_fallLookAheadTime, m_maxFallLookAhead);
    m_lookAhead =
        engine::Mathf::SmoothDamp(m_lookAhead, wanted, m_lookAheadVelocity, m_fallLookAheadSmoothing, dt);
}

engine::Vector2 CameraFollow::Shaking(float amplitude, float frequency, float time, float shakeTime,
                                      float& currentTime) const {
    if (currentTime <= 0.0f) {
        return engine::Vector2::zero();
    }
    if (!m_endlessShaking) {
        currentTime -= engine::Time::deltaTime();
    }
    const float u = time / frequency;
    const float nx = engine::PerlinNoise::Noise(u * 0.5f, u);
    const float ny = engine::PerlinNoise::Noise(u, u * 0.5f);
    // Halfway through a shake of amplitude 0.5 the strength is 0.25, so noise between 0 and 1
    // shifts each axis by at most 0.125.
    const float strength = amplitude * currentTime / shakeTime;
    return {(nx - 0.5f) * strength, (ny - 0.5f) * strength};
}

void CameraFollow::SetPosition(engine::Vector3 position) {
    transform().setPosition(position);
}

void CameraFollow::Shake(float time) {
    m_shakingTime = time;
    m_currentTime = time;
}

void CameraFollow::SetEndlessShaking(bool shake) {
    m_endlessShaking = shake;
    // Equal timers give full strength, and an endless shake keeps them equal. Passing false leaves
    // a shake that fades out over one second.
    m_shakingTime = 1.0f;
    m_currentTime = 1.0f;
}

void CameraFollow::ShowPoint(engine::Vector3 pos, float flyTime, float stayTime) {
    m_isLocked = true;
    engine::Sequence& fly = engine::Tweens::NewSequence();
    fly.Append(engine::Tweens::Move(transform(), pos, flyTime).setEase(engine::Ease::InOutSine))
        .AppendInterval(stayTime)
        .Append(engine::Tweens::Move(transform(), m_targetPosition, flyTime).setEase(engine::Ease::InOutSine))
        .AppendCallback([this] { Unlock(); });
    Observe(fly);
}

void CameraFollow::ComeImmediately(float flyTime) {
    m_isLocked = true;
    Observe(engine::Tweens::Move(transform(), m_targetPosition, flyTime).setEase(engine::Ease::InOutSine));
}

void CameraFollow::SetTargetWithAnimation(engine::Transform* nextTarget, float flyTime) {
    m_target = nextTarget;
    m_isLocked = true;
    // The arrival point is fixed here; if the target moves on during the flight, normal following
    // closes the gap after the unlock. Without a target, the last known position serves.
    const engine::Vector3 arrival =
        (nextTarget != nullptr ? nextTarget->position() : m_targetPosition) + m_offset;
    engine::Sequence& fly = engine::Tweens::NewSequence();
    fly.Append(engine::Tweens::Move(transform(), arrival, flyTime)).AppendCallback([this] { Unlock(); });
    Observe(fly);
}

void CameraFollow::Compete() {
    // A killed sequence never reaches its closing callback, so the lock has to be released by
    // hand.
    m_observer.Kill();
    Unlock();
}

void CameraFollow::Observe(engine::Tween& sequence) {
    // The old flight must end first, or its closing `Unlock` could resume following in the middle
    // of the new one.
    m_observer.Kill();
    sequence.SetTarget(*this);
    m_observer = sequence;
}

void CameraFollow::Describe(nlohmann::json& out) const {
    out["target"] = m_target ? m_target->gameObject().name() : "";
    out["targetPosition"] = {m_targetPosition.x, m_targetPosition.y, m_targetPosition.z};
    out["locked"] = m_isLocked;
    out["shakeTimeLeft"] = m_currentTime;
    out["fallLookAhead"] = m_lookAhead;
}
