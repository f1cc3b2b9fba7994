/*
 * Turns JSON text into a list of timed actions and plays them into an InputState frame by frame.
 * Parsing checks every event through a reader that stops at the first fault, so a script either
 * loads whole or not at all. The accepted steps are split into one list sorted by frame and one
 * sorted by time, each with a cursor that only moves forward. Each ApplyFrame call advances the
 * clocks, collects what both lists have due and applies it in file order.
 */
#include "engine/input/InputScript.hpp"

#include "engine/core/TextFile.hpp"
#include "engine/input/InputMap.hpp"
#include "engine/input/InputState.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine {

namespace {

using nlohmann::json;

// Scripted fingers get a device of their own, so they never meet a real screen's fingers.
constexpr std::int64_t SCRIPT_TOUCH_DEVICE = std::numeric_limits<std::int64_t>::min();
// Sums of float frame deltas drift below the exact time; this keeps "time": 1.0 in the frame that
// reaches 1 s.
constexpr double TIME_TOLERANCE = 1e-6;

constexpr std::array<std::string_view, 8> EVENT_MEMBERS = {"frame", "time",  "press", "release",
                                                           "axis",  "value", "touch", "text"};
constexpr std::array<std::string_view, 4> TOUCH_MEMBERS = {"id", "x", "y", "phase"};

// Reads one event; on failure fills `error` (without the "events[i]: " prefix) and returns nothing.
class EventReader {
public:
    EventReader(const json& event, std::string& error) : m_event(event), m_error(error) {}

    // Checks member names first, then the moment, then the action, and stops at the first failure,
    // so the error text describes one problem even if the event has several.
    std::optional<ScriptedStep> Read() {
        if (!m_event.is_object()) {
            return Fail("must be an object");
        }
        if (!OnlyMembers(m_event, EVENT_MEMBERS, "")) {
            return std::nullopt;
        }
        ScriptedStep step;
        if (!ReadWhen(step)) {
            return std::nullopt;
        }
        std::optional<ScriptedAction> action = ReadAction();
        if (!action) {
            return std::nullopt;
        }
        step.action = std::move(*action);
        return step;
    }

private:
    // Returning nullopt_t lets one statement both record the message and produce an empty result
    // for whichever optional type the caller returns. The bool functions call it for the message
    // alone.
    std::nullopt_t Fail(std::string message) {
        m_error = std::move(message);
        return std::nullopt;
    }

    // `where` is put in front of the message to tell a nested object's members from the event's
    // own; it is empty for the event itself.
    template <std::size_t N>
    bool OnlyMembers(const json& object, const std::array<std::string_view, N>& allowed,
                     std::string_view where) {
        for (const auto& [key, value] : object.items()) {
            if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
                Fail(std::string(where) + "unknown member \"" + key + "\"");
                return false;
            }
        }
        return true;
    }

    bool ReadWhen(ScriptedStep& step) {
        const bool hasFrame = m_event.contains("frame");
        const bool hasTime = m_event.contains("time");
        // The two flags are equal both when neither member is present and when both are, so one
        // comparison rejects either mistake.
        if (hasFrame == hasTime) {
            Fail("needs exactly one of \"frame\" and \"time\"");
            return false;
        }
        if (hasFrame) {
            const json& frame = m_event["frame"];
            // The JSON library stores a non-negative integer literal as unsigned, so -1 and 1.0
            // are both refused here.
            if (!frame.is_number_unsigned()) {
                Fail("\"frame\" must be a whole number of 0 or more");
                return false;
            }
            const auto value = frame.get<std::uint64_t>();
            // The clamp comes before the cast because a value above the signed maximum would
            // otherwise turn negative and count as due at once. Clamped, it stays a frame far in
            // the future.
            step.frame =
                static_cast<long long>(std::min<std::uint64_t>(value, std::numeric_limits<long long>::max()));
            return true;
        }
        const std::optional<double> time = Number(m_event["time"]);
        if (!time || *time < 0.0) {
            Fail("\"time\" must be a number of seconds, 0 or more");
            return false;
        }
        step.time = *time;
        return true;
    }

    // Counts the action members first, so the branches below can test them in any order and the
    // last one can assume a press or a release.
    std::optional<ScriptedAction> ReadAction() {
        const int actions =
            static_cast<int>(m_event.contains("press")) + static_cast<int>(m_event.contains("release")) +
            static_cast<int>(m_event.contains("axis")) + static_cast<int>(m_event.contains("touch")) +
            static_cast<int>(m_event.contains("text"));
        if (actions != 1) {
            return Fail("needs exactly one of \"press\", \"release\", \"axis\", \"touch\" and \"text\"");
        }
        // "value" passes the member check for every event, so its use without an axis has to be
        // caught separately.
        if (m_event.contains("value") && !m_event.contains("axis")) {
            return Fail("\"value\" belongs to an \"axis\" event");
        }
        if (m_event.contains("touch")) {
            return ReadTouch(m_event["touch"]);
        }
        if (m_event.contains("axis")) {
            return ReadAxis();
        }
        if (m_event.contains("text")) {
            const json& text = m_event["text"];
            if (!text.is_string()) {
                return Fail("\"text\" must be a string of the characters typed");
            }
            return TextInputEvent{text.get<std::string>()};
        }
        const bool press = m_event.contains("press");
        std::optional<std::string> name = ReadName(press ? "press" : "release", "a button");
        if (!name) {
            return std::nullopt;
        }
        return ScriptedButton{std::move(*name), press};
    }

    std::optional<ScriptedAction> ReadAxis() {
        std::optional<std::string> name = ReadName("axis", "an axis");
        if (!name) {
            return std::nullopt;
        }
        const std::optional<double> value =
            m_event.contains("value") ? Number(m_event["value"]) : std::nullopt;
        // The range is checked on the double, before narrowing to float. A missing value, a
        // non-number and 1.5 all end in the same message.
        if (!value || *value < -1.0 || *value > 1.0) {
            return Fail("an \"axis\" event needs a \"value\" from -1 to 1");
        }
        return ScriptedAxis{std::move(*name), static_cast<float>(*value)};
    }

    // The caller must already know that `member` exists, because indexing a const JSON object with
    // an absent key is not allowed.
    std::optional<std::string> ReadName(const char* member, const char* what) {
        const json& name = m_event[member];
        if (!name.is_string() || name.get_ref<const std::string&>().empty()) {
            return Fail(std::string("\"") + member + "\" must be the name of " + what);
        }
        return name.get<std::string>();
    }

    std::optional<ScriptedAction> ReadTouch(const json& touch) {
        if (!touch.is_object()) {
            return Fail("\"touch\" must be an object with \"id\", \"x\", \"y\" and \"phase\"");
        }
        if (!OnlyMembers(touch, TOUCH_MEMBERS, "\"touch\": ")) {
            return std::nullopt;
        }
        if (!touch.contains("id") || !touch["id"].is_number_unsigned()) {
            return Fail("\"touch\" needs an \"id\" that is a whole number of 0 or more");
        }
        const std::optional<double> x = touch.contains("x") ? Number(touch["x"]) : std::nullopt;
        const std::optional<double> y = touch.contains("y") ? Number(touch["y"]) : std::nullopt;
        if (!x || !y) {
            return Fail("\"touch\" needs numbers \"x\" and \"y\" (screen pixels)");
        }
        // A missing phase or one that is not a string becomes an empty string, which matches no
        // phase below and so ends in the phase error.
        const std::string phase =
            touch.contains("phase") && touch["phase"].is_string() ? touch["phase"].get<std::string>() : "";
        TouchEvent event;
        event.device = SCRIPT_TOUCH_DEVICE;
        // Ids beyond the signed range all clamp to the largest one, so they would count as the
        // same finger.
        event.finger = static_cast<std::int64_t>(std::min<std::uint64_t>(
            touch["id"].get<std::uint64_t>(), std::numeric_limits<std::int64_t>::max()));
        event.position = {static_cast<float>(*x), static_cast<float>(*y)};
        if (phase == "began") {
            event.action = FingerAction::Down;
        } else if (phase == "moved" || phase == "stationary") {
            // A stationary finger is one that moves to where it already is.
            event.action = FingerAction::Move;
        } else if (phase == "ended") {
            event.action = FingerAction::Up;
        } else {
            return Fail(
                "\"touch\": \"phase\" must be one of \"began\", \"moved\", \"stationary\", \"ended\"");
        }
        return event;
    }

    // Accepts integers and fractions alike, and gives nothing for other JSON types or a value that
    // is not finite, so callers need only test for an empty result.
    static std::optional<double> Number(const json& value) {
        if (!value.is_number()) {
            return std::nullopt;
        }
        const auto number = value.get<double>();
        return std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
    }

    // Both are references, so a reader must not outlive the event or the error string; Parse uses
    // it as a temporary within one statement.
    const json& m_event;
    std::string& m_error;
};

} // namespace

// Expects each step to have exactly one of frame and time set, as the reader guarantees: a step
// without a frame goes to the time list, where its time is dereferenced unchecked.
InputScript::InputScript(std::vector<ScriptedStep> steps) {
    for (ScriptedStep& step : steps) {
        (step.frame ? m_byFrame : m_byTime).push_back(std::move(step));
    }
    // The steps arrive in file order, and a stable sort keeps that order among equal frames or
    // times.
    std::stable_sort(m_byFrame.begin(), m_byFrame.end(),
                     [](const ScriptedStep& a, const ScriptedStep& b) { return *a.frame < *b.frame; });
    std::stable_sort(m_byTime.begin(), m_byTime.end(),
                     [](const ScriptedStep& a, const ScriptedStep& b) { return *a.time < *b.time; });
}

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string& error) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception& failure) {
        // Not only syntax errors: a number too large for a double is an out-of-range error.
        error = std::string("input script is not valid JSON: ") + failure.what();
        return std::nullopt;
    }
    if (!root.is_object() || !root.contains("events") || !root["events"].is_array()) {
        error = "input script must be an object with an \"events\" array";
        return std::nullopt;
    }
    // "events" is known to be present by now, so any size other than one means there is an extra
    // member.
    if (root.size() != 1) {
        error = "input script: only \"events\" may stand at the top level";
        return std::nullopt;
    }
    std::vector<ScriptedStep> steps;
    const json& events = root["events"];
    for (std::size_t i = 0; i < events.size(); ++i) {
        std::string problem;
        std::optional<ScriptedStep> step = EventReader(events[i], problem).Read();
        if (!step) {
            // Adds the position to the reader's message, counting from 0, for example: input
            // script: events[2]: "time" must be a number of seconds, 0 or more.
            error = "input script: events[" + std::to_string(i) + "]: " + problem;
            return std::nullopt;
        }
        // The index is kept because the split into two lists loses the file order, which
        // ApplyFrame and UnknownNames both need back.
        step->order = i;
        steps.push_back(std::move(*step));
    }
    return InputScript(std::move(steps));
}

// Failures come back in two forms: a read error carries the reader's own line, while a parse error
// gets the path put in front of it.
std::optional<InputScript> InputScript::Load(const std::filesystem::path& path, std::string& error) {
    const ReadResult<std::string> text = TextFile::Read(path, MAX_FILE_BYTES);
    if (!text) {
        error = "cannot read input script: " + text.error().Line();
        return std::nullopt;
    }
    std::optional<InputScript> script = Parse(*text, error);
    if (!script) {
        error = path.string() + ": " + error;
    }
    return script;
}

// Looks only at button and axis steps, since touches and text carry no binding name. The result
// depends on the map as it is at the time of the call.
std::vector<std::string> InputScript::UnknownNames(const InputMap& map) const {
    std::vector<const ScriptedStep*> steps;
    for (const auto* list : {&m_byFrame, &m_byTime}) {
        for (const ScriptedStep& step : *list) {
            steps.push_back(&step);
        }
    }
    // Sorting pointers merges the two lists back into file order without copying steps or
    // disturbing the lists themselves.
    std::ranges::sort(steps, {}, &ScriptedStep::order);
    std::vector<std::string> unknown;
    for (const ScriptedStep* step : steps) {
        std::string name;
        if (const auto* button = std::get_if<ScriptedButton>(&step->action);
            button && !map.FindButton(button->name)) {
            name = "button \"" + button->name + "\"";
        } else if (const auto* axis = std::get_if<ScriptedAxis>(&step->action);
                   axis && !map.FindAxis(axis->name)) {
            name = "axis \"" + axis->name + "\"";
        }
        // The kind is part of the compared text, so an unknown button and an unknown axis of the
        // same name are reported separately.
        if (!name.empty() && std::ranges::find(unknown, name) == unknown.end()) {
            unknown.push_back(std::move(name));
        }
    }
    return unknown;
}

// Must be called once per frame, since each call counts as one frame even when nothing is due. The
// cursors never go back, so each step is applied once.
void InputScript::ApplyFrame(float deltaTime, InputState& state) {
    // A zero, negative or non-finite delta leaves the clock alone. Adding a NaN would make every
    // later time comparison false and stall the timed steps for good.
    if (std::isfinite(deltaTime) && deltaTime > 0.0f) {
        m_elapsed += deltaTime;
    }
    std::vector<const ScriptedStep*> due;
    for (; m_nextByFrame < m_byFrame.size() && *m_byFrame[m_nextByFrame].frame <= m_frame; ++m_nextByFrame) {
        due.push_back(&m_byFrame[m_nextByFrame]);
    }
    // With 0.9999995 s elapsed, a step at 1.0 is already due, because the sum with the tolerance
    // is 1.0000005. After a long frame, several steps can fall due together.
    for (; m_nextByTime < m_byTime.size() && *m_byTime[m_nextByTime].time <= m_elapsed + TIME_TOLERANCE;
         ++m_nextByTime) {
        due.push_back(&m_byTime[m_nextByTime]);
    }
    // The frame steps were collected before the time steps. If event 0 is due by time and event 1
    // by frame, `due` holds 1 then 0 until this sort. Orders are unique, so the sort need not be
    // stable.
    std::sort(due.begin(), due.end(),
              [](const ScriptedStep* a, const ScriptedStep* b) { return a->order < b->order; });
    for (const ScriptedStep* step : due) {
        Apply(step->action, state);
    }
    // Counted up last, so the first call compares against frame 0.
    ++m_frame;
}

bool InputScript::finished() const {
    return m_nextByFrame == m_byFrame.size() && m_nextByTime == m_byTime.size();
}

// Buttons and axes go to the virtual controls under the script's own source, the same for press
// and release; text and touches are fed in as events. Neither is the frame's view until
// InputState::BeginFrame runs.
void InputScript::Apply(const ScriptedAction& action, InputState& state) {
    VirtualControls& controls = state.virtualControls();
    if (const auto* button = std::get_if<ScriptedButton>(&action)) {
        button->press ? controls.PressButton(button->name, VirtualControls::SCRIPT_SOURCE)
                      : controls.ReleaseButton(button->name, VirtualControls::SCRIPT_SOURCE);
    } else if (const auto* axis = std::get_if<ScriptedAxis>(&action)) {
        controls.SetAxis(axis->name, axis->value, VirtualControls::SCRIPT_SOURCE);
    } else if (const auto* text = std::get_if<TextInputEvent>(&action)) {
        state.Feed(*text);
    } else {
        // Touch is the one alternative left. Another type added to the variant needs its own
        // branch, or std::get throws here.
        state.Feed(std::get<TouchEvent>(action));
    }
}

} // namespace engine
