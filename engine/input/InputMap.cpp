/*
 * Keeps axis and button bindings in two lists and looks them up by name with a linear search. The
 * setters replace an entry of the same name where it stands or append a new one, so a name occurs
 * at most once per list, and the default table is built through those same setters. Lookups return
 * pointers into the lists, so a pointer should not be kept across a later setter call, which may
 * reallocate the list or overwrite the entry.
 */
#include "engine/input/InputMap.hpp"

#include <algorithm>

namespace engine {

namespace {

template <class Binding>
const Binding* FindByName(const std::vector<Binding>& bindings, std::string_view name) {
    const auto found = std::find_if(bindings.begin(), bindings.end(),
                                    [name](const Binding& binding) { return binding.name == name; });
    return found == bindings.end() ? nullptr : &*found;
}

// Replacing in place keeps the entry's position, so the order of the list is the order in which
// names were first added.
template <class Binding> void Replace(std::vector<Binding>& bindings, Binding binding) {
    const auto found = std::find_if(bindings.begin(), bindings.end(),
                                    [&binding](const Binding& other) { return other.name == binding.name; });
    if (found == bindings.end()) {
        bindings.push_back(std::move(binding));
    } else {
        *found = std::move(binding);
    }
}

} // namespace

InputMap InputMap::Defaults() {
    using enum KeyCode;
    using Pad = GamepadButton;
    InputMap map;
    // The fields are filled by position: name, negative keys, positive keys, negative pad buttons,
    // positive pad buttons, stick, wheel flag, settings. Swapping two lists of the same type would
    // compile and reverse the axis.
    map.SetAxis({"Horizontal",
                 {LeftArrow, A},
                 {RightArrow, D},
                 {Pad::DpadLeft},
                 {Pad::DpadRight},
                 GamepadAxis::LeftX,
                 false,
                 {}});
    map.SetAxis({"Vertical",
                 {DownArrow, S},
                 {UpArrow, W},
                 {Pad::DpadDown},
                 {Pad::DpadUp},
                 GamepadAxis::LeftY,
                 false,
                 {}});
    map.SetAxis({"Mouse ScrollWheel", {}, {}, {}, {}, std::nullopt, true, {}});
    // W and the up arrow also drive "Vertical" above; bindings do not claim a key, so one press
    // feeds both names.
    map.SetButton({"Jump", {Space, W, UpArrow}, {Pad::A}});
    map.SetButton({"Hands", {J, E}, {Pad::X}});
    map.SetButton({"Use", {K, F}, {Pad::B}});
    map.SetButton({"Submit", {Return, KeypadEnter}, {}});
    map.SetButton({"Cancel", {Escape}, {}});
    map.SetButton({"Pause", {Escape}, {Pad::Start}});
    return map;
}

void InputMap::SetAxis(AxisBinding binding) {
    Replace(m_axes, std::move(binding));
}

void InputMap::SetButton(ButtonBinding binding) {
    Replace(m_buttons, std::move(binding));
}

const AxisBinding* InputMap::FindAxis(std::string_view name) const {
    return FindByName(m_axes, name);
}

const ButtonBinding* InputMap::FindButton(std::string_view name) const {
    return FindByName(m_buttons, name);
}

} // namespace engine
