#include "engine/skeleton/Curve.hpp"

#include "engine/core/Mathf.hpp"

namespace engine {

namespace {

// One coordinate of the cubic Bezier from 0 to 1 with inner handles p1 and p2.
float BezierAt(float p1, float p2, float s) {
    const float inverse = 1.0f - s;
    return 3.0f * inverse * inverse * s * p1 + 3.0f * inverse * s * s * p2 + s * s * s;
}

} // namespace

Curve Curve::Bezier(float cx1, float cy1, float cx2, float cy2) {
    return Curve{Kind::Bezier, {Mathf::Clamp01(cx1), cy1, Mathf::Clamp01(cx2), cy2}};
}

std::optional<Curve> Curve::Named(std::string_view name) {
    if (name == "linear") {
        return Linear();
    }
    if (name == "stepped") {
        return Stepped();
    }
    if (name == "easeIn") {
        return Bezier(0.42f, 0.0f, 1.0f, 1.0f);
    }
    if (name == "easeOut") {
        return Bezier(0.0f, 0.0f, 0.58f, 1.0f);
    }
    if (name == "easeInOut") {
        return Bezier(0.42f, 0.0f, 0.58f, 1.0f);
    }
    return std::nullopt;
}

float Curve::Ease(float t) const {
    t = Mathf::Clamp01(t);
    switch (m_kind) {
    case Kind::Linear:
        return t;
    case Kind::Stepped:
        return 0.0f;
    case Kind::Bezier:
        break;
    }
    // x(s) grows monotonically with clamped handles, so bisection finds the curve parameter for time t;
    // twenty halvings put it well inside a float's precision.
    float low = 0.0f;
    float high = 1.0f;
    for (int i = 0; i < 20; ++i) {
        const float middle = 0.5f * (low + high);
        (BezierAt(m_handles[0], m_handles[2], middle) < t ? low : high) = middle;
    }
    return BezierAt(m_handles[1], m_handles[3], 0.5f * (low + high));
}

} // namespace engine
