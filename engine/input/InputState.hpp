#pragma once
// Everything the game can read about input in one frame: the devices, the virtual controls and
// the named axes and buttons built from both through the input map.
//
// Input arrives at any time (`Feed`, the virtual controls); `BeginFrame` makes it the frame's view,
// which stays fixed until the next `BeginFrame`, so every reader in a frame agrees. A named axis
// reads whichever of its sources is deflected most: keys (smoothed by the axis settings in
// `GetAxis`, -1/0/1 in `GetAxisRaw`), the controller stick (dead zone applied), the wheel, or its
// virtual value. A name that is neither in the map nor driven virtually reads 0 / false, and the
// first read of each such name logs an error.

#include "engine/input/InputDevices.hpp"
#include "engine/input/InputMap.hpp"
#include "engine/input/VirtualControls.hpp"

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace engine {

// What the game asks of the system's text input (see `Input::StartTextInput`).
struct TextInputRequest {
    bool active = false;
    Vector2 areaMin; // screen pixels, origin bottom-left
    Vector2 areaMax;

    bool operator==(const TextInputRequest&) const = default;
};

class InputState {
public:
    explicit InputState(InputMap map = InputMap::Defaults());

    void Feed(const InputEvent& event) { m_devices.Feed(event); }
    VirtualControls& virtualControls() { return m_virtual; }
    InputMap& map() { return m_map; }
    // Starts a frame that follows the last one after `deltaTime` seconds of real time.
    void BeginFrame(float deltaTime);

    float GetAxis(std::string_view name) const { return ReadAxis(name, true); }
    float GetAxisRaw(std::string_view name) const { return ReadAxis(name, false); }
    bool GetButton(std::string_view name) const { return ReadButton(name).held; }
    bool GetButtonDown(std::string_view name) const { return ReadButton(name).down(); }
    bool GetButtonUp(std::string_view name) const { return ReadButton(name).up(); }

    const InputDevices& devices() const { return m_devices; }
    const TextInputRequest& textInput() const { return m_textInput; }
    void setTextInput(const TextInputRequest& request) { m_textInput = request; }

private:
    float ReadAxis(std::string_view name, bool smoothed) const;
    float BoundAxis(const AxisBinding& binding, bool smoothed) const;
    float KeyTarget(const AxisBinding& binding) const;
    ButtonFrame ReadButton(std::string_view name) const;
    void ReportUnknown(std::string_view kind, std::string_view name) const;

    InputDevices m_devices;
    VirtualControls m_virtual;
    InputMap m_map;
    TextInputRequest m_textInput;
    std::map<std::string, float, std::less<>> m_smoothedAxes;
    mutable std::set<std::string, std::less<>> m_reportedNames;
};

} // namespace engine
