/*
 * Checks buttons and axes that on-screen or other virtual controls drive through VirtualControls
 * and that are read back by name from the InputState. Each contribution is kept under its source,
 * so several controls can share one name. A button is held while at least one source holds it, and
 * an axis is the sum of its sources. Changes become readable with the next BeginFrame.
 */
#include "engine/input/InputState.hpp"

#include <gtest/gtest.h>

namespace {

// The values only need to differ, as they tell one control from another.
constexpr engine::InputSource LEFT_CONTROL = 11;
constexpr engine::InputSource RIGHT_CONTROL = 12;

class VirtualControlsTest : public ::testing::Test {
protected:
    // Returns a reference to the state's own controls, so changes land in the same object that
    // Frame advances.
    engine::VirtualControls& controls() { return m_state.virtualControls(); }
    void Frame() { m_state.BeginFrame(0.02f); }
    engine::InputState m_state;
};

TEST_F(VirtualControlsTest, ButtonHeldByTwoSourcesStaysHeldUntilBothRelease) {
    controls().PressButton("Jump", LEFT_CONTROL);
    Frame();
    EXPECT_TRUE(m_state.GetButtonDown("Jump"));
    controls().PressButton("Jump", RIGHT_CONTROL);
    controls().PressButton("Jump", RIGHT_CONTROL); // a second press of one source counts once
    Frame();
    EXPECT_FALSE(m_state.GetButtonDown("Jump"));
    controls().ReleaseButton("Jump", LEFT_CONTROL);
    controls().ReleaseButton("Jump", 99); // never pressed it: ignored
    Frame();
    EXPECT_TRUE(m_state.GetButton("Jump"));
    EXPECT_FALSE(m_state.GetButtonUp("Jump"));
    // One release is enough although this source pressed twice: presses are not counted per
    // source.
    controls().ReleaseButton("Jump", RIGHT_CONTROL);
    Frame();
    EXPECT_FALSE(m_state.GetButton("Jump"));
    EXPECT_TRUE(m_state.GetButtonUp("Jump"));
}

TEST_F(VirtualControlsTest, HeldButtonNeverReleasesByItself) {
    controls().PressButton("Use", LEFT_CONTROL);
    // At 0.02 s a frame this is ten seconds without any further event.
    for (int i = 0; i < 500; ++i) {
        Frame();
    }
    EXPECT_TRUE(m_state.GetButton("Use"));
    EXPECT_FALSE(m_state.GetButtonUp("Use"));
}

TEST_F(VirtualControlsTest, AxisAddsItsSourcesSoASlideBetweenControlsNeverDropsToZero) {
    controls().SetAxis("Horizontal", -1.0f, LEFT_CONTROL);
    Frame();
    EXPECT_FLOAT_EQ(m_state.GetAxisRaw("Horizontal"), -1.0f);
    EXPECT_FLOAT_EQ(m_state.GetAxis("Horizontal"), -1.0f); // virtual values are not smoothed
    // The finger slides onto the right control, which reports entering before the left one
    // reports leaving.
    controls().SetAxis("Horizontal", 1.0f, RIGHT_CONTROL);
    // SetAxis replaces the source's earlier value, so the sum is 0 + 1 = 1. For a moment it was -1
    // + 1 = 0, but no frame ran in between to show it.
    controls().SetAxis("Horizontal", 0.0f, LEFT_CONTROL);
    Frame();
    EXPECT_FLOAT_EQ(m_state.GetAxisRaw("Horizontal"), 1.0f);
    controls().SetAxis("Horizontal", -1.0f, LEFT_CONTROL);
    Frame();
    EXPECT_FLOAT_EQ(m_state.GetAxisRaw("Horizontal"), 0.0f);
}

TEST_F(VirtualControlsTest, ChangesShowFromTheNextFrameAndReleasingASourceWithdrawsAll) {
    controls().SetAxis("Vertical", 0.5f, LEFT_CONTROL);
    controls().PressButton("Hands", LEFT_CONTROL);
    controls().PressButton("Use", RIGHT_CONTROL);
    EXPECT_FALSE(m_state.GetButton("Hands"));
    Frame();
    EXPECT_TRUE(m_state.GetButton("Hands"));
    EXPECT_FLOAT_EQ(m_state.GetAxisRaw("Vertical"), 0.5f);
    // Drops the left control's 0.5 and its "Hands" in one call; "Use" belongs to the other source
    // and stays held.
    controls().ReleaseSource(LEFT_CONTROL);
    Frame();
    EXPECT_TRUE(m_state.GetButtonUp("Hands"));
    EXPECT_FLOAT_EQ(m_state.GetAxisRaw("Vertical"), 0.0f);
    EXPECT_TRUE(m_state.GetButton("Use"));
}

} // namespace
