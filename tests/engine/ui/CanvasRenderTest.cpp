#include "engine/render/Image.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

#include "UiFixture.hpp"

namespace engine::ui {
namespace {

// A small in-level overlay drawn headless at half the reference size (a canvas scale of 0.5): a stick
// held to the right, jump and hands buttons, a top bar with the coin count and a half-open window
// turned a little. The frame is kept as ui_canvas.png in the build folder for a look by eye.
class CanvasRender : public UiFixture {
protected:
    CanvasRender() { Screen::SetSize(m_device->width(), m_device->height()); }

    template <class T = Image> T& Add(RectTransform& widget, Color color) {
        T& graphic = widget.gameObject().AddComponent<T>();
        graphic.setColor(color);
        return graphic;
    }
    Text& Label(RectTransform& parent, const std::string& text, int size, TextAnchor alignment) {
        RectTransform& area = Widget(parent.gameObject().name() + " label",
                                     {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-24, -12}, {}}, &parent.transform());
        Text& label = Add<Text>(area, Color::white());
        label.setText(text);
        label.setFontSize(size);
        label.setAlignment(alignment);
        return label;
    }
    engine::Image Draw() {
        m_device->BeginFrame();
        m_device->Clear(BACKGROUND);
        m_ui.DrawScreenPass(*m_device);
        engine::Image frame = m_device->ReadFrame();
        m_device->EndFrame();
        return frame;
    }

    static constexpr Color BACKGROUND{0.35f, 0.55f, 0.75f, 1.0f};
    static constexpr Color JUMP{0.95f, 0.55f, 0.15f, 1.0f};
    std::unique_ptr<RenderDevice> m_device = RenderDevice::CreateHeadless(640, 360);
};

TEST_F(CanvasRender, DrawsWidgetsInHierarchyOrderAtTheCanvasScale) {
    ASSERT_TRUE(m_device);
    const auto circle = Sprite::Load("debug/circle");
    ASSERT_TRUE(circle);

    RectTransform& stick = Widget("stick", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {220, 220}, {190, 190}});
    Add(stick, {1, 1, 1, 0.35f}).setSprite(circle);
    RectTransform& knob =
        Widget("knob", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {45, 0}}, &stick.transform());
    Add(knob, {1, 1, 1, 0.85f}).setSprite(circle);

    RectTransform& jump = Widget("jump", {{1, 0}, {1, 0}, {1, 0}, {180, 180}, {-50, 50}});
    Add(jump, JUMP);
    jump.gameObject().AddComponent<Button>();
    Label(jump, "JUMP", 40, TextAnchor::MiddleCenter);
    RectTransform& hands = Widget("hands", {{1, 0}, {1, 0}, {1, 0}, {130, 130}, {-280, 50}});
    Add(hands, {0.25f, 0.7f, 0.35f, 1.0f});
    Label(hands, "Hands", 30, TextAnchor::LowerCenter);

    RectTransform& bar = Widget("bar", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 90}, {}});
    Add(bar, {0.05f, 0.05f, 0.1f, 0.6f});
    Label(bar, "Coins: 12", 44, TextAnchor::MiddleLeft);

    RectTransform& window = Widget("window", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {520, 300}, {0, 20}});
    Add(window, {0.95f, 0.95f, 0.92f, 1.0f});
    Label(window, "Paused\nRésumé Пауза", 48, TextAnchor::UpperCenter).setColor({0.15f, 0.15f, 0.2f, 1});
    window.transform().setLocalScale({0.8f, 0.8f, 1});
    window.transform().setLocalRotation(6.0f);

    Frame(); // lays the canvas out for the 640x360 screen
    const engine::Image frame = Draw();
    ASSERT_FALSE(frame.empty());
    EXPECT_TRUE(frame.SavePng(std::filesystem::path(ZET_BINARY_DIR) / "ui_canvas.png"));

    // Screen pixels are y up; the frame's rows run down.
    const auto at = [&frame](Vector2 screen) {
        return frame.At(static_cast<int>(screen.x), frame.height() - 1 - static_cast<int>(screen.y));
    };
    EXPECT_EQ(at({20, 150}), Color32::From(BACKGROUND));
    // The jump button covers (640 - 25 - 90, 25) to (615, 115) at half scale; its corner has no text.
    EXPECT_EQ(at({530, 30}), Color32::From(JUMP));
    // The knob's centre lies 22.5 pixels right of the stick's.
    EXPECT_GT(at({95 + 22, 95}).r, at({95 - 30, 95}).r);
    // The bar darkens the top of the screen; the window, drawn after it, covers the middle.
    EXPECT_LT(at({600, 350}).b, Color32::From(BACKGROUND).b);
    EXPECT_EQ(at({320, 150}), Color32::From({0.95f, 0.95f, 0.92f, 1.0f}));

    // The coin label's glyphs are white, left-aligned in the bar.
    int lit = 0;
    for (int x = 6; x < 160; ++x) {
        for (int y = 320; y < 355; ++y) {
            lit += at({static_cast<float>(x), static_cast<float>(y)}).g > 200 ? 1 : 0;
        }
    }
    EXPECT_GT(lit, 40);
}

} // namespace
} // namespace engine::ui
