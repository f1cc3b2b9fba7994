/*
 * Runs the frame-rate readout with the game's time stopped and checks its smoothed frame time and
 * text.
 */
#include "game/ui/hud/FPSDisplay.hpp"
#include "engine/ui/Text.hpp"

#include "HudFixture.hpp"

namespace {

using FPSDisplayTest = HudFixture;

TEST_F(FPSDisplayTest, SmoothsTheRealFrameTimeAndShowsItsLinesInTheirOrder) {
    engine::GameObject& readout = Widget("Fps", {}).gameObject();
    auto& text = readout.AddComponent<engine::ui::Text>();
    auto& display = readout.AddComponent<FPSDisplay>();
    EXPECT_EQ(FPSDisplay::SceneInstance(), &display);
    display.SetLine("Ping", "12 ms");
    engine::Time::setTimeScale(0.0f); // the readout goes on while paused
    // Four seconds of equal frames let the smoothing settle: 0.02 s is 20.0 ms, and 1 / 0.02 is 50
    // fps.
    for (int i = 0; i < 200; ++i) {
        m_engine.RunFrame(0.02f);
    }
    EXPECT_NEAR(display.deltaTime(), 0.02f, 1e-4f);
    EXPECT_EQ(text.text(), "Fps: 20.0 ms (50 fps)\nPing: 12 ms\n");
    EXPECT_EQ(FPSDisplay::Readout(1.0f / 60.0f), "16.7 ms (60 fps)");
    // A frame time of zero must give 0 fps, not a division by zero.
    EXPECT_EQ(FPSDisplay::Readout(0.0f), "0.0 ms (0 fps)");
}

} // namespace
