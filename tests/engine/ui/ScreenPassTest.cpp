#include "engine/core/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"

#include "tests/support/HeadlessEngine.hpp"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

// The canvases of a running game draw over the world in the render system's frame.
TEST(ScreenPass, CanvasesDrawOverTheWorldInTheRenderSystemsFrame) {
    HeadlessEngine engine;
    auto& render = engine.AddSystem(std::make_unique<RenderSystem>(RenderDevice::CreateHeadless(320, 180)));
    render.setDrawEveryFrame(true);
    InstallUi(engine);
    GameObject::Create("Camera").AddComponent<Camera>().setBackgroundColor(Color::black());
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& panel = GameObject::Create("Panel", &canvas.transform());
    auto& rect = panel.AddComponent<RectTransform>();
    rect.setAnchors({0, 0}, {0.5f, 1});
    rect.setSizeDelta({0, 0});
    panel.AddComponent<Image>().setColor({1, 0, 0, 1});

    engine.RunFrame(1.0f / 60);
    engine.RunFrame(1.0f / 60);

    const engine::Image frame = render.device().ReadFrame();
    EXPECT_EQ(frame.At(40, 90), Color32::From(Color{1, 0, 0, 1})) << "the left half is the panel";
    EXPECT_EQ(frame.At(280, 90), Color32::From(Color::black()))
        << "the right half is the camera's background";
}

} // namespace
} // namespace engine::ui
