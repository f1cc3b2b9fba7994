#pragma once
// Scalar helpers shared by engine and game code, including the critically damped smoothing step.

#include "engine/core/Vector2.hpp"

#include <limits>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

constexpr float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
constexpr int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
constexpr float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
float InverseLerp(float a, float b, float v);
float MoveTowards(float current, float target, float maxDelta);
// 1 for zero and positive values, -1 for negative ones.
constexpr float Sign(float v) {
    return v >= 0.0f ? 1.0f : -1.0f;
}
bool Approximately(float a, float b);
// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
int RoundToInt(float v);
float Repeat(float t, float length);
float PingPong(float t, float length);
// Shortest signed difference between two angles in degrees.
float DeltaAngle(float current, float target);

// Moves `current` towards `target` like a critically damped spring that reaches it in about
// `smoothTime` seconds; `velocity` carries the spring's state between calls. `maxSpeed` caps the
// change per smooth time (infinite by default). Never overshoots the target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime);

} // namespace engine::Mathf
