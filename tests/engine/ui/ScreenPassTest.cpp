/*
 * Runs a headless engine with a render system and the UI installed, then reads back the drawn
 * pixels to check the order of layers: camera background, then canvases, then immediate GUI. The
 * fixture builds the scene once for each test, and DrawnFrame runs the engine and returns the
 * picture. Pixel positions count from the top-left corner.
 */
#include "engine/core/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ImmediateGui.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"

#include "tests/support/HeadlessEngine.hpp"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

// A running game on a 320x180 screen: the camera clears the world to black, and a canvas has a red
// panel over the left half.
class ScreenPass : public ::testing::Test {
protected:
    ScreenPass() {
        m_render.setDrawEveryFrame(true);
        GameObject::Create("Camera").AddComponent<Camera>().setBackgroundColor(Color::black());
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        GameObject& panel = GameObject::Create("Panel", &canvas.transform());
        auto& rect = panel.AddComponent<RectTransform>();
        // The anchors span the left half of the canvas at full height, and a zero size adds
        // nothing to that: 160x180 pixels of the 320x180 screen.
        rect.setAnchors({0, 0}, {0.5f, 1});
        rect.setSizeDelta({0, 0});
        panel.AddComponent<Image>().setColor({1, 0, 0, 1});
    }

    // The name is qualified because plain Image means the UI component in this namespace; this one
    // is the picture read back from the device.
    engine::Image DrawnFrame() {
        m_engine.RunFrame(1.0f / 60);
        m_engine.RunFrame(1.0f / 60);
        return m_render.device().ReadFrame();
    }

    const Color32 m_red = Color32::From(Color{1, 0, 0, 1});
    // Members are built in the order they are declared, so the engine must stay ahead of the
    // render system and the UI that are added to it.
    HeadlessEngine m_engine;
    RenderSystem& m_render =
        m_engine.AddSystem(std::make_unique<RenderSystem>(RenderDevice::CreateHeadless(320, 180)));
    UiSystem& m_ui = InstallUi(m_engine);
};

TEST_F(ScreenPass, CanvasesDrawOverTheWorldInTheRenderSystemsFrame) {
    const engine::Image frame = DrawnFrame();
    EXPECT_EQ(frame.At(40, 90), m_red) << "the left half is the panel";
    EXPECT_EQ(frame.At(280, 90), Color32::From(Color::black()))
        << "the right half is the camera's background";
}

// The immediate GUI's controls draw over the canvases, placed from the screen's top-left corner.
TEST_F(ScreenPass, ImmediateControlsDrawOverTheCanvasesFromTheTopLeftCorner) {
    // The subscription is held in a local so that it lasts through the frames drawn below.
    const Subscription pass = m_ui.gui().AddPass([](ImmediateGui& gui) {
        gui.Button({10, 10, 100, 30}, {});
    });
    const engine::Image frame = DrawnFrame();
    // The button spans x 10 to 110 and y 10 to 40. The two later samples lie just outside it but
    // still on the red panel, which ends at x 160.
    EXPECT_NE(frame.At(60, 25), m_red) << "the button's middle";
    EXPECT_EQ(frame.At(60, 60), m_red) << "below the button";
    EXPECT_EQ(frame.At(140, 25), m_red) << "right of the button";
}

} // namespace
} // namespace engine::ui
