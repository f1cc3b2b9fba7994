#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace engine {

// How a timeline moves from one key to the next: straight (linear), holding the key's value until the
// next key (stepped), or along a cubic Bezier through (0, 0), (cx1, cy1), (cx2, cy2), (1, 1) whose x is
// the time fraction and y the value fraction. The named easings are Bezier curves with fixed handles.
class Curve {
public:
    static constexpr Curve Linear() { return Curve{Kind::Linear, {}}; }
    static constexpr Curve Stepped() { return Curve{Kind::Stepped, {}}; }
    // Handles outside [0, 1] in x are clamped so the curve stays a function of time.
    static Curve Bezier(float cx1, float cy1, float cx2, float cy2);
    // "linear", "stepped", "easeIn", "easeOut", "easeInOut"; none for any other name.
    static std::optional<Curve> Named(std::string_view name);

    // The value fraction reached at the time fraction `t` in [0, 1] between two keys.
    float Ease(float t) const;

private:
    enum class Kind { Linear, Stepped, Bezier };

    constexpr Curve(Kind kind, std::array<float, 4> handles) : m_kind(kind), m_handles(handles) {}

    Kind m_kind;
    std::array<float, 4> m_handles;
};

} // namespace engine
