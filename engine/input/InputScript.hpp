#pragma once
// Scripted input for headless runs: presses, releases, axis values and touches at given frames or
// times, applied at the start of each frame before anything reads input.
//
// Format (JSON):
//
//   {"events": [
//     {"frame": 0,  "axis": "Horizontal", "value": 1.0},
//     {"frame": 10, "press": "Jump"},
//     {"frame": 14, "release": "Jump"},
//     {"time": 1.5, "axis": "Horizontal", "value": 0},
//     {"frame": 30, "touch": {"id": 0, "x": 100, "y": 600, "phase": "began"}},
//     {"frame": 31, "touch": {"id": 0, "x": 140, "y": 600, "phase": "moved"}},
//     {"frame": 32, "touch": {"id": 0, "x": 140, "y": 600, "phase": "ended"}}
//   ]}
//
// - Every event has exactly one of "frame" (a whole number, 0 = the first frame the script runs)
//   or "time" (seconds of real time since the script started, >= 0: the event applies in the
//   first frame whose `Time::unscaledTime`, counted from the script's start, has reached it).
// - And exactly one action:
//   - "press" / "release": a named button ("Jump", "Hands", "Use", "Submit", "Cancel", "Pause":
//     a button of the input map, see `UnknownNames`), held from the press until its release, like
//     an on-screen control;
//   - "axis" with "value" (-1..1): the named axis reads that value until the script sets another
//     (a device deflected further still wins, as with on-screen controls);
//   - "touch": a finger with "id" (a whole number naming the finger within the script), "x" and
//     "y" (screen pixels, origin at the bottom-left corner, y up) and "phase": "began", "moved",
//     "stationary" (the finger is at x, y and stays there) or "ended". Ids are the script's own:
//     the game sees the usual small stable ids. The first finger also drives the mouse's position
//     and left button.
// - Events due in the same frame apply in the order they appear in the file. Other members are
//   errors, so a misspelt key never passes unnoticed.
//
// A script that cannot be read gives no script and an error message saying what is wrong where.

#include "engine/input/InputEvent.hpp"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class InputMap;
class InputState;

// The things a script does, and one event of it.
struct ScriptedButton {
    std::string name;
    bool press = true;
};
struct ScriptedAxis {
    std::string name;
    float value = 0.0f;
};
using ScriptedAction = std::variant<ScriptedButton, ScriptedAxis, TouchEvent, TextInputEvent>;

struct ScriptedStep {
    // Exactly one of these is set.
    std::optional<long long> frame;
    std::optional<double> time;
    std::size_t order = 0; // position in the file
    ScriptedAction action;
};

class InputScript {
public:
    // The largest script file read.
    static constexpr std::size_t MAX_FILE_BYTES = 16u << 20;

    static std::optional<InputScript> Parse(std::string_view text, std::string& error);
    static std::optional<InputScript> Load(const std::filesystem::path& path, std::string& error);

    // What the script names that `map` has no binding for, each once and in file order:
    // "button \"Jmup\"", "axis \"Sideways\"". A misspelt name would otherwise drive nothing.
    std::vector<std::string> UnknownNames(const InputMap& map) const;

    // Feeds `state` the events due in the frame that is starting, `deltaTime` seconds of real
    // time after the previous one (the first call is frame 0).
    void ApplyFrame(float deltaTime, InputState& state);
    // True once every event has been applied.
    bool finished() const;

private:
    explicit InputScript(std::vector<ScriptedStep> steps);
    static void Apply(const ScriptedAction& action, InputState& state);

    std::vector<ScriptedStep> m_byFrame; // sorted by frame, file order within a frame
    std::vector<ScriptedStep> m_byTime;  // sorted by time, file order within a time
    std::size_t m_nextByFrame = 0;
    std::size_t m_nextByTime = 0;
    long long m_frame = 0;
    double m_elapsed = 0.0;
};

} // namespace engine
