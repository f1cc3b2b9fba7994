/*
 * Maps the elapsed share of a tween to its eased share. Evaluate settles both ends itself and
 * passes what lies strictly between them to Inner, which picks a formula or a helper. The formulas
 * therefore need not be exact at 0 and 1. Name and Parse translate between enumerators and text
 * through NAMES.
 */
#include "engine/tween/Easing.hpp"

#include "engine/core/Mathf.hpp"

#include <array>
#include <cmath>

namespace engine {

namespace {

// Indexed by enumerator value, so the order must follow Ease: Name reads by position and Parse
// casts the position back. An entry left out shifts the later names and leaves the last one empty,
// without a compile error.
constexpr std::array<std::string_view, Easing::COUNT> NAMES = {
    "Linear",    "InSine",     "OutSine",     "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",     "OutBack",     "InOutBack", "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce",
};

constexpr float PI = Mathf::PI;
// How far Back eases pull away from the range: 10% overshoot for the plain forms.
constexpr float BACK = 1.70158f;
// Each half of the two-sided curve has half the height, so it needs a pull of about 20% of itself
// to overshoot the whole range by 10%; the larger constant, about 2.595, gives that.
constexpr float BACK_IN_OUT = BACK * 1.525f;

// The power curves t^n and their mirrored and two-sided forms.
float PowerIn(float t, float n) {
    return std::pow(t, n);
}
float PowerOut(float t, float n) {
    return 1.0f - std::pow(1.0f - t, n);
}
// The factor 2^(n-1) makes the halves meet: for n = 3, 4 * 0.5^3 is 0.5, and the other branch
// gives 1 - 1/2 there.
float PowerInOut(float t, float n) {
    return t < 0.5f ? std::pow(2.0f, n - 1.0f) * std::pow(t, n) : 1.0f - std::pow(2.0f - 2.0f * t, n) / 2.0f;
}

float BounceOut(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return n * t * t;
    }
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The offset 10.75 puts the sine at -1 for t = 1, so the curve ends on 1; at 0 it would give about
// -0.0005.
float ElasticIn(float t) {
    return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * (2.0f * PI / 3.0f));
}

float ElasticOut(float t) {
    return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * (2.0f * PI / 3.0f)) + 1.0f;
}

float ElasticInOut(float t) {
    const float wave = std::sin((20.0f * t - 11.125f) * (2.0f * PI / 4.5f));
    return t < 0.5f ? -std::pow(2.0f, 20.0f * t - 10.0f) * wave / 2.0f
                    : std::pow(2.0f, -20.0f * t + 10.0f) * wave / 2.0f + 1.0f;
}

float ExpoInOut(float t) {
    return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                    : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
}

float CircInOut(float t) {
    return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                    : (std::sqrt(1.0f - std::pow(2.0f - 2.0f * t, 2.0f)) + 1.0f) / 2.0f;
}

float BackInOut(float t) {
    constexpr float c = BACK_IN_OUT;
    return t < 0.5f ? (std::pow(2.0f * t, 2.0f) * ((c + 1.0f) * 2.0f * t - c)) / 2.0f
                    : (std::pow(2.0f * t - 2.0f, 2.0f) * ((c + 1.0f) * (2.0f * t - 2.0f) + c) + 2.0f) / 2.0f;
}

// The curves between their ends; the ends themselves are exact (see Evaluate).
float Inner(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * PI / 2.0f);
    case Ease::OutSine:
        return std::sin(t * PI / 2.0f);
    case Ease::InOutSine:
        return 0.5f - std::cos(PI * t) / 2.0f;
    case Ease::InQuad:
        return PowerIn(t, 2.0f);
    case Ease::OutQuad:
        return PowerOut(t, 2.0f);
    case Ease::InOutQuad:
        return PowerInOut(t, 2.0f);
    case Ease::InCubic:
        return PowerIn(t, 3.0f);
    case Ease::OutCubic:
        return PowerOut(t, 3.0f);
    case Ease::InOutCubic:
        return PowerInOut(t, 3.0f);
    case Ease::InQuart:
        return PowerIn(t, 4.0f);
    case Ease::OutQuart:
        return PowerOut(t, 4.0f);
    case Ease::InOutQuart:
        return PowerInOut(t, 4.0f);
    case Ease::InQuint:
        return PowerIn(t, 5.0f);
    case Ease::OutQuint:
        return PowerOut(t, 5.0f);
    case Ease::InOutQuint:
        return PowerInOut(t, 5.0f);
    case Ease::InExpo:
        return std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo:
        return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        return ExpoInOut(t);
    case Ease::InCirc:
        // A t above 1 would make this root NaN; Evaluate lets none through.
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return CircInOut(t);
    case Ease::InBack:
        return (BACK + 1.0f) * t * t * t - BACK * t * t;
    case Ease::OutBack:
        return 1.0f + (BACK + 1.0f) * std::pow(t - 1.0f, 3.0f) + BACK * std::pow(t - 1.0f, 2.0f);
    case Ease::InOutBack:
        return BackInOut(t);
    case Ease::InElastic:
        return ElasticIn(t);
    case Ease::OutElastic:
        return ElasticOut(t);
    case Ease::InOutElastic:
        return ElasticInOut(t);
    case Ease::InBounce:
        // BounceOut run backwards and upside down.
        return 1.0f - BounceOut(1.0f - t);
    case Ease::OutBounce:
        return BounceOut(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1.0f - BounceOut(1.0f - 2.0f * t)) / 2.0f
                        : (1.0f + BounceOut(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value that is no enumerator, which then plays linearly.
    return t;
}

} // namespace

float Easing::Evaluate(Ease ease, float t) {
    // Exact ends, so a finished tween lands exactly on its end value whatever the curve's rounding.
    if (!(t > 0.0f)) {
        // The negated test also catches a NaN t, which t <= 0 would let through.
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    return Inner(ease, t);
}

std::string_view Easing::Name(Ease ease) {
    const auto index = static_cast<std::size_t>(ease);
    return index < NAMES.size() ? NAMES[index] : std::string_view{};
}

std::optional<Ease> Easing::Parse(std::string_view name) {
    for (std::size_t i = 0; i < NAMES.size(); ++i) {
        if (NAMES[i] == name) {
            return static_cast<Ease>(i);
        }
    }
    return std::nullopt;
}

} // namespace engine
