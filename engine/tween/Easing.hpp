#pragma once
// The named easing curves of tweens. Each maps the share of a tween's time that has passed, 0..1, to
// the share of the way from the start value to the end value: 0 at 0 and 1 at 1, with Back and
// Elastic overshooting in between. The names ("OutBack") are the enumerators' own, so templates and
// settings files can name an easing as text.

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

class Easing {
public:
    static constexpr int COUNT = static_cast<int>(Ease::InOutBounce) + 1;

    // `t` outside 0..1 is clamped to it.
    static float Evaluate(Ease ease, float t);
    static std::string_view Name(Ease ease);
    // The easing of that exact name; none for any other text.
    static std::optional<Ease> Parse(std::string_view name);
};

} // namespace engine
