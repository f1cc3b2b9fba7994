/*
 * Feeds hand-made key, gamepad and wheel events into an InputState and checks what its named
 * buttons and axes read. Every test follows one rhythm: events go in through Feed, BeginFrame
 * folds them into the new frame, and only then are values read. Held state and smoothed axis
 * values carry over from frame to frame, so the order of steps inside a test matters. The frame
 * length is fixed, which makes each smoothed value an exact multiple of a per-second rate.
 */
#include "engine/input/InputState.hpp"
#include "engine/core/CaptureLogSink.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GamepadAxis;
using engine::GamepadAxisEvent;
using engine::GamepadButton;
using engine::GamepadButtonEvent;
using engine::KeyCode;
using engine::KeyEvent;

// At a rate of 3 per second one frame moves a key axis by 0.06, so going from 0 to 1 takes 17
// frames.
constexpr float DT = 0.02f;

// The three flags are not exclusive: a tap between frames reads as not held, yet both down and up.
struct Edges {
    bool held, down, up;
    bool operator==(const Edges&) const = default;
};

class InputStateTest : public ::testing::Test {
protected:
    void Key(KeyCode key, bool down) { m_state.Feed(KeyEvent{key, down}); }
    void Frame() { m_state.BeginFrame(DT); }
    // The values fill Edges by position, so they must stay in the order held, down, up.
    Edges Jump() const {
        return {m_state.GetButton("Jump"), m_state.GetButtonDown("Jump"), m_state.GetButtonUp("Jump")};
    }
    engine::InputState m_state;
};

TEST_F(InputStateTest, ButtonEdgesLastExactlyOneFrame) {
    // Each row: what happens before a frame starts ('d' press, 'u' release), then what that frame reads.
    struct Row {
        std::string events;
        Edges expected;
    };
    // Rows run on one shared state, so each starts from what the row before left. "du" starts
    // released and reports both edges, while "ud" starts held, ends held and reports neither.
    const std::vector<Row> rows = {
        {"d", {true, true, false}},   {"", {true, false, false}},
        {"", {true, false, false}},   {"u", {false, false, true}},
        {"", {false, false, false}},  {"du", {false, true, true}}, // a tap between two frames is not lost
        {"", {false, false, false}},  {"d", {true, true, false}},
        {"ud", {true, false, false}}, // let go and pressed again before the frame: still held
        {"dd", {true, false, false}}, // a repeated press of a held key is no new press
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (const char event : rows[i].events) {
            // Any character other than 'd' counts as a release.
            Key(KeyCode::Space, event == 'd');
        }
        Frame();
        EXPECT_EQ(Jump(), rows[i].expected) << "frame " << i;
    }
}

TEST_F(InputStateTest, ButtonBoundToSeveralKeysIsContinuousWhileAnyIsHeld) {
    Key(KeyCode::Space, true);
    Frame();
    EXPECT_EQ(Jump(), (Edges{true, true, false}));
    // W is bound to the same button, so pressing it while Space is held gives no second down edge.
    Key(KeyCode::W, true);
    Frame();
    EXPECT_EQ(Jump(), (Edges{true, false, false}));
    Key(KeyCode::Space, false);
    Frame();
    EXPECT_EQ(Jump(), (Edges{true, false, false}));
    Key(KeyCode::W, false);
    Frame();
    EXPECT_EQ(Jump(), (Edges{false, false, true}));
}

TEST_F(InputStateTest, KeyAxisIsSmoothedButRawIsDigital) {
    Key(KeyCode::D, true);
    Frame();
    EXPECT_FLOAT_EQ(m_state.GetAxisRaw("Horizontal"), 1.0f);
    EXPECT_FLOAT_EQ(m_state.GetAxis("Horizontal"), 3.0f * DT); // sensitivity 3 per second
    // With the first frame this makes 21 steps of 0.06, or 1.26, so the exact 1 also shows that
    // the axis is clamped.
    for (int i = 0; i < 20; ++i) {
        Frame();
    }
    EXPECT_FLOAT_EQ(m_state.GetAxis("Horizontal"), 1.0f);

    Key(KeyCode::D, false);
    Frame();
    EXPECT_FLOAT_EQ(m_state.GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_FLOAT_EQ(m_state.GetAxis("Horizontal"), 1.0f - 3.0f * DT); // gravity 3 per second
}

TEST_F(InputStateTest, ReversingSnapsThroughZero) {
    Key(KeyCode::RightArrow, true);
    // Thirty steps of 0.06 are more than enough to have the axis at full 1 before it is reversed.
    for (int i = 0; i < 30; ++i) {
        Frame();
    }
    // Release and opposite press fall into the same frame, so there is no neutral frame between
    // them. Plain smoothing would give 1 - 0.06 = 0.94; the snap restarts from 0 and gives -0.06.
    Key(KeyCode::RightArrow, false);
    Key(KeyCode::LeftArrow, true);
    Frame();
    EXPECT_FLOAT_EQ(m_state.GetAxis("Horizontal"), -3.0f * DT);
    EXPECT_FLOAT_EQ(m_state.GetAxisRaw("Horizontal"), -1.0f);
    Key(KeyCode::D, true); // both directions held cancel out
    Frame();
    EXPECT_FLOAT_EQ(m_state.GetAxisRaw("Horizontal"), 0.0f);
}

TEST_F(InputStateTest, StickHasADeadZoneAndTheLargestSourceWins) {
    // 0.15 lies inside the dead zone of 0.2 and reads as exactly 0. Values beyond it are rescaled
    // so that the range starts at 0 again.
    m_state.Feed(GamepadAxisEvent{7, GamepadAxis::LeftX, 0.15f});
    m_state.Feed(GamepadAxisEvent{7, GamepadAxis::LeftY, 0.6f});
    Frame();
    EXPECT_FLOAT_EQ(m_state.GetAxis("Horizontal"), 0.0f);
    EXPECT_FLOAT_EQ(m_state.GetAxisRaw("Vertical"), 0.5f); // (0.6 - 0.2) / (1 - 0.2)
    // The raw read compares the key's full -1 with the stick's 0.5, so there the key wins. Raw and
    // smoothed reads of one axis can therefore follow different sources in the same frame.
    Key(KeyCode::S, true);
    Frame();
    EXPECT_FLOAT_EQ(m_state.GetAxisRaw("Vertical"), -1.0f);
    EXPECT_FLOAT_EQ(m_state.GetAxis("Vertical"), 0.5f); // the key's smoothed -0.06 is smaller
}

TEST_F(InputStateTest, GamepadButtonsDriveNamedButtonsAndUnpluggingReleasesThem) {
    // Both pads hold the same button, so the state has to be kept per pad for the first removal
    // not to end the press.
    m_state.Feed(GamepadButtonEvent{1, GamepadButton::A, true});
    m_state.Feed(GamepadButtonEvent{2, GamepadButton::A, true});
    m_state.Feed(GamepadButtonEvent{1, GamepadButton::DpadLeft, true});
    Frame();
    EXPECT_EQ(Jump(), (Edges{true, true, false}));
    EXPECT_FLOAT_EQ(m_state.GetAxisRaw("Horizontal"), -1.0f);
    // No button-up is fed for this pad; the removal itself must let go of its A and its D-pad.
    m_state.Feed(engine::GamepadRemovedEvent{1});
    Frame();
    EXPECT_EQ(Jump(), (Edges{true, false, false})); // the second pad still holds A
    EXPECT_FLOAT_EQ(m_state.GetAxisRaw("Horizontal"), 0.0f);
    m_state.Feed(engine::GamepadRemovedEvent{2});
    Frame();
    EXPECT_EQ(Jump(), (Edges{false, false, true}));
}

TEST_F(InputStateTest, WheelAxisReadsOneFramesNotches) {
    // Notches fed before one frame add up, 1 + 1 = 2, and the next frame starts from 0 again
    // without smoothing.
    m_state.Feed(engine::MouseWheelEvent{1.0f});
    m_state.Feed(engine::MouseWheelEvent{1.0f});
    Frame();
    EXPECT_FLOAT_EQ(m_state.GetAxis("Mouse ScrollWheel"), 2.0f);
    Frame();
    EXPECT_FLOAT_EQ(m_state.GetAxis("Mouse ScrollWheel"), 0.0f);
}

TEST_F(InputStateTest, UnknownNamesReadNeutralAndLogOncePerName) {
    engine::CaptureLogSink::Scope log;
    Frame();
    // Nine reads of two unknown names must leave two errors: the repeats stay quiet, and GetButton
    // and GetButtonDown share one report for "Fire".
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m_state.GetAxis("Sideways"), 0.0f);
        EXPECT_FALSE(m_state.GetButtonDown("Fire"));
        EXPECT_FALSE(m_state.GetButton("Fire"));
        Frame();
    }
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Input axis \"Sideways\" is not set up"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Input button \"Fire\" is not set up"));

    // A name that something drives virtually is known from then on.
    m_state.virtualControls().PressButton("Dash", 1);
    Frame();
    EXPECT_TRUE(m_state.GetButtonDown("Dash"));
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 2);
}

} // namespace
