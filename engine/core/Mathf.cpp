/*
 * Maps, wraps and eases scalar values for movement and angles. PingPong and DeltaAngle build on
 * Repeat, and the shorter SmoothDamp forms end in the full one, whose caller keeps the velocity
 * between steps.
 */
#include "engine/core/Mathf.hpp"

#include <algorithm>
#include <cmath>

namespace engine::Mathf {

// Equal ends would divide by zero, so they give 0.
float InverseLerp(float a, float b, float v) {
    return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

// The tolerance grows with the values; its tiny floor lets two zeros compare equal.
bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1754944e-38f * 8.0f);
}

int RoundToInt(float v) {
    return static_cast<int>(std::nearbyint(v));
}

// Rounding down makes negative input wrap upwards: -30 with length 360 gives 330.
float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    const float repeated = Repeat(t, length * 2.0f);
    // With t 5 and length 3, repeated is 5 and the result 1.
    return length - std::fabs(repeated - length);
}

// From 10 to 350 Repeat gives 340, which becomes -20.
float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    // Limits the distance used for this step: maxSpeed 10 and smoothTime 0.5 allow 5.
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float clampedTarget = current - change;
    const float t = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * t) * k;
    float result = clampedTarget + (change + t) * k;
    // A step that crosses the target lands on it and drops the velocity.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return SmoothDamp(current, target, velocity, smoothTime, Infinity, deltaTime);
}

Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime) {
    return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
            SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime)};
}

} // namespace engine::Mathf
