/*
 * Setters change only what each source contributes, and Commit turns that into the values readers
 * see. Entries are never erased, so a pointer returned by axis or button stays valid as long as
 * this object, its contents changing at each Commit.
 */
#include "engine/input/VirtualControls.hpp"

#include "engine/core/Mathf.hpp"

#include <cmath>

namespace engine {

namespace {
// Searches with the view first, so a string is built only for a new name. Even a release or a 0
// creates the entry.
template <class Value>
Value& Named(std::map<std::string, Value, std::less<>>& values, std::string_view name) {
    const auto found = values.find(name);
    return found != values.end() ? found->second : values.emplace(std::string(name), Value{}).first->second;
}
} // namespace

void VirtualControls::SetAxis(std::string_view name, float value, InputSource source) {
    Axis& axis = Named(m_axes, name);
    // A NaN would spoil the whole sum, so non-finite values withdraw the contribution too.
    if (value == 0.0f || !std::isfinite(value)) {
        axis.contributions.erase(source);
    } else {
        axis.contributions[source] = Mathf::Clamp(value, -1.0f, 1.0f);
    }
}

void VirtualControls::PressButton(std::string_view name, InputSource source) {
    Named(m_buttons, name).Press(source);
}

void VirtualControls::ReleaseButton(std::string_view name, InputSource source) {
    Named(m_buttons, name).Release(source);
}

void VirtualControls::ReleaseSource(InputSource source) {
    for (auto& [name, axis] : m_axes) {
        axis.contributions.erase(source);
    }
    for (auto& [name, button] : m_buttons) {
        button.Release(source);
    }
}

void VirtualControls::Commit() {
    for (auto& [name, axis] : m_axes) {
        float sum = 0.0f;
        for (const auto& [source, value] : axis.contributions) {
            sum += value;
        }
        // Only the total is clamped: 1, 1 and -1 give 1, while 1 and 1 give 2, cut to 1.
        axis.value = Mathf::Clamp(sum, -1.0f, 1.0f);
    }
    for (auto& [name, button] : m_buttons) {
        button.Commit();
    }
}

const float* VirtualControls::axis(std::string_view name) const {
    const auto found = m_axes.find(name);
    return found == m_axes.end() ? nullptr : &found->second.value;
}

const ButtonFrame* VirtualControls::button(std::string_view name) const {
    const auto found = m_buttons.find(name);
    return found == m_buttons.end() ? nullptr : &found->second.frame();
}

} // namespace engine
