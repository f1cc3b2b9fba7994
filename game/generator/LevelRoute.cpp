/*
 * Replays the controls of each move step by step and writes down only their changes, as axis,
 * press and release events. `InputScript` keeps one frame count across all moves, while
 * `ScriptWriter` remembers the last axis value and whether the jump is held.
 */
#include "game/generator/LevelRoute.hpp"

#include <nlohmann/json.hpp>

namespace {

class ScriptWriter {
public:
    void Axis(int frame, float value) {
        // The axis starts at 0, so a route that begins without input writes no event until it
        // first steers.
        if (value != m_axis) {
            m_events.push_back({{"frame", frame}, {"axis", "Horizontal"}, {"value", value}});
            m_axis = value;
        }
    }
    void Press(int frame) {
        // A press counts only after a release, so a jump still held is let go one frame earlier:
        // held since frame 10, pressed again at 13, it is released at 12.
        if (m_held) {
            Release(frame - 1);
        }
        m_events.push_back({{"frame", frame}, {"press", "Jump"}});
        m_held = true;
        m_letGoAt = frame + LevelRoute::HOLD_FRAMES;
    }
    void Release(int frame) {
        if (m_held) {
            m_events.push_back({{"frame", frame}, {"release", "Jump"}});
            m_held = false;
        }
    }
    // A held jump is let go once holding it no longer matters, so the next press is a new one.
    void Tick(int frame) {
        if (m_held && frame >= m_letGoAt) {
            Release(frame);
        }
    }
    nlohmann::json Script() const { return {{"events", m_events}}; }

private:
    nlohmann::json m_events = nlohmann::json::array();
    float m_axis = 0.0f;
    bool m_held = false;
    int m_letGoAt = 0;
};

} // namespace

nlohmann::json LevelRoute::InputScript(const std::vector<LevelReach::RouteStep>& route, int leadIn) {
    ScriptWriter writer;
    int frame = leadIn;
    for (const LevelReach::RouteStep& move : route) {
        for (int step = 0; step < move.steps; ++step, ++frame) {
            const LevelReach::Controls controls = LevelReach::ControlsAt(move, step);
            writer.Tick(frame);
            writer.Axis(frame, controls.input);
            if (controls.jumpDown) {
                writer.Press(frame);
            }
            if (controls.jumpUp) {
                writer.Release(frame);
            }
        }
    }
    // The last press is at most at `frame` - 1, so its hold has run out by this frame and no jump
    // stays held at the end.
    writer.Tick(frame + HOLD_FRAMES);
    writer.Axis(frame, 0.0f);
    return writer.Script();
}
