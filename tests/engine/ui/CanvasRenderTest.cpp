#include "engine/render/Image.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/Text.hpp"

#include "UiFixture.hpp"

#include <algorithm>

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

// Texts whose glyphs are new to their font grow its atlas as they are laid out; the first frame that
// shows them must show them as every later frame does.
TEST_F(CanvasRender, TextsShowTheirOwnGlyphsInTheFrameTheyAreFirstDrawn) {
    ASSERT_TRUE(m_device);
    int row = 0;
    for (const char* word : {"Quartz", "Jukebox", "Fjord", "Whisky", "Zephyr", "Пауза"}) {
        RectTransform& line =
            Widget(word, {{0, 1}, {0, 1}, {0, 1}, {600, 90}, {20, -20.0f - 110.0f * row++}});
        // A size no other text of this test process uses, so its atlas starts empty.
        Label(line, word, 83, TextAnchor::MiddleLeft);
    }
    Frame();
    const engine::Image first = Draw();
    const engine::Image second = Draw();
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(std::ranges::equal(first.pixels(), second.pixels()));
}

// A 30 x 30 picture with a red frame 10 pixels wide around a green middle.
std::shared_ptr<const Sprite> FramedPicture() {
    engine::Image pixels(30, 30, {0, 200, 0, 255});
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            if (x < 10 || x >= 20 || y < 10 || y >= 20) {
                pixels.pixels()[static_cast<std::size_t>(y * 30 + x)] = {200, 0, 0, 255};
            }
        }
    }
    return Sprite::Create("framed", Texture::Create(std::move(pixels)), {0.5f, 0.5f}, 30.0f);
}

TEST_F(CanvasRender, ASlicedPictureKeepsItsFrameAndAMaskCutsWhatLiesOutside) {
    ASSERT_TRUE(m_device);
    // At half scale the 300 x 100 window is 150 x 50 screen pixels, from (20, 20).
    RectTransform& window = Widget("window", {{0, 0}, {0, 0}, {0, 0}, {300, 100}, {40, 40}});
    Image& sliced = Add(window, Color::white());
    sliced.setSprite(FramedPicture());
    sliced.setSliceBorder(Padding::All(10.0f));
    sliced.setSliceScale(2.0f); // each border pixel covers two reference pixels: 10 screen pixels
    // A mask 100 x 100 from (400, 40) with a white picture twice its height, half of it above.
    RectTransform& viewport = Widget("viewport", {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 40}});
    viewport.gameObject().AddComponent<RectMask>();
    RectTransform& tall = Widget("tall", {{0, 0}, {0, 0}, {0, 0}, {100, 200}, {0, 0}}, &viewport.transform());
    Add(tall, Color::white());
    Frame();
    const engine::Image frame = Draw();
    const auto at = [&frame](int x, int y) { return frame.At(x, frame.height() - 1 - y); };
    // Stretched whole, the red frame would be 50 pixels wide on the left; sliced it stays 10.
    EXPECT_EQ(at(25, 45).r, 200);
    EXPECT_EQ(at(40, 45).g, 200);
    EXPECT_EQ(at(165, 45).r, 200);
    EXPECT_EQ(at(95, 22).r, 200);
    EXPECT_EQ(at(95, 45).g, 200);
    // The mask lets the picture show inside (200..250, 20..70) and nowhere above.
    EXPECT_EQ(at(225, 60), Color32::From(Color::white()));
    EXPECT_EQ(at(225, 90), Color32::From(BACKGROUND));
}

} // namespace
} // namespace engine::ui
