#pragma once
// A tween of one value reached through a getter and a setter: a position, a scale, a rotation, a colour
// or any float. The start value is read when the tween starts playing (after its delay, or when its
// sequence reaches it), so a tween placed after another one starts where that one ended.

#include "engine/core/Color.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/tween/Tween.hpp"

#include <functional>
#include <utility>

namespace engine {

namespace tween_values {
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return Vector2::Lerp(a, b, t);
}
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return Vector3::Lerp(a, b, t);
}
inline Color Lerp(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}
inline float Add(float a, float b) {
    return a + b;
}
inline Vector2 Add(Vector2 a, Vector2 b) {
    return a + b;
}
inline Vector3 Add(Vector3 a, Vector3 b) {
    return a + b;
}
inline Color Add(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
} // namespace tween_values

template <class T> class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    // `end` is the value reached, or with setRelative the offset added to the start value. A duration
    // that is not positive sets the end value as soon as the tween plays.
    ValueTween(Getter getter, Setter setter, T end, float duration)
        : Tween(DEFAULT_EASE), m_getter(std::move(getter)), m_setter(std::move(setter)), m_end(end),
          m_duration(duration > 0.0f ? duration : 0.0f) {}

protected:
    float contentDuration() const override { return m_duration; }

    void Render(float /*from*/, float to) override {
        if (!m_captured) {
            m_start = m_getter();
            m_captured = true;
        }
        const float progress = m_duration > 0.0f ? Easing::Evaluate(ease(), to / m_duration) : 1.0f;
        m_setter(tween_values::Lerp(m_start, endValue(), progress));
    }

    void RewindContent() override {
        if (m_captured) {
            m_setter(m_start);
        }
    }

private:
    T endValue() const { return relative() ? tween_values::Add(m_start, m_end) : m_end; }

    Getter m_getter;
    Setter m_setter;
    T m_end;
    float m_duration;
    T m_start{};
    bool m_captured = false;
};

} // namespace engine
