#pragma once
// Axes and buttons driven by software rather than a device: the on-screen touch controls and the
// input script. A name comes into being the first time anything drives it.
//
// A virtual button is held while any source holds it. A virtual axis adds up what its sources set
// (clamped to -1..1), so a finger sliding from the "left" control to the "right" one reads 1 even
// when the left control reports leaving after the right one reports entering. Changes become
// visible at the next frame start, like device input.

#include "engine/input/MultiSourceButton.hpp"

#include <map>
#include <string>
#include <string_view>

namespace engine {

class VirtualControls {
public:
    static constexpr InputSource SCRIPT_SOURCE = ~InputSource{0};

    // Setting 0 withdraws the source's contribution.
    void SetAxis(std::string_view name, float value, InputSource source);
    void PressButton(std::string_view name, InputSource source);
    void ReleaseButton(std::string_view name, InputSource source);
    // Withdraws everything the source holds or sets, e.g. when its control is disabled.
    void ReleaseSource(InputSource source);
    void Commit();

    // None when nothing ever drove that name.
    const float* axis(std::string_view name) const;
    const ButtonFrame* button(std::string_view name) const;

private:
    struct Axis {
        std::map<InputSource, float> contributions;
        float value = 0.0f; // this frame's
    };
    std::map<std::string, Axis, std::less<>> m_axes;
    std::map<std::string, MultiSourceButton, std::less<>> m_buttons;
};

} // namespace engine
