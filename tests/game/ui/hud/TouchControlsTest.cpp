// The on-screen touch controls as a phone uses them: fingers on the real layout of the playground's
// controls, on a 1280x720 screen.

#include "game/ui/hud/TouchControls.hpp"
#include "engine/core/CaptureLogSink.hpp"
#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputMap.hpp"
#include "engine/input/InputSystem.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/OnScreenButton.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/core/bus/Messenger.hpp"
#include "game/core/data/Context.hpp"
#include "game/player/PlayerInput.hpp"
#include "game/ui/hud/ControlsScaler.hpp"
#include "game/ui/hud/InputUI.hpp"
#include "game/ui/hud/SimpleAxis.hpp"
#include "game/ui/hud/TouchButtonTint.hpp"

#include "tests/support/HeadlessEngine.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using engine::FingerAction;
using engine::Input;
using engine::Vector2;

// Builds the real controls on a headless screen and feeds raw touch and mouse events into the
// input state. The tests then read the result through Input, as the game does, so the whole way
// from a finger through the UI to an axis or button is covered.
class TouchControlsFixture : public ::testing::Test {
protected:
    TouchControlsFixture() {
        // The size is set before the controls are built, as their places, and the pixel positions
        // in the tests, depend on it.
        engine::Screen::SetSize(1280, 720);
        Context::RegisterTemplate();
        m_render = &m_engine.AddSystem(
            std::make_unique<engine::RenderSystem>(engine::RenderDevice::CreateHeadless(1280, 720)));
        engine::ui::InstallUi(m_engine);
        m_input = m_engine.GetSystem<engine::InputSystem>();
        controls = &BuildTouchControls();
        Frame();
    }

    // Paths start below the root of the controls. The result is dereferenced at once, so a path
    // has to name an existing control.
    engine::Transform& Control(const char* path) const { return *controls->transform().Find(path); }
    Vector2 Centre(const char* path) const {
        return Control(path).GetComponent<engine::ui::RectTransform>()->screenRect().center();
    }
    engine::ui::Image& Picture(const char* path) const {
        return *Control(path).GetComponent<engine::ui::Image>();
    }

    // A finger of a device that names its fingers with large numbers.
    void Touch(std::int64_t finger, FingerAction action, Vector2 position) {
        // Finger 7 goes in as 900007. A test passes the same small number for down, move and up,
        // which ties the three to one finger.
        m_input->state().Feed(engine::TouchEvent{3, 900'000 + finger, action, position});
    }
    void Frame() { m_engine.RunFrame(1.0f / 60.0f); }
    // Lets the controls' changes reach the input, which shows them from the next frame.
    void Settle() {
        Frame();
        Frame();
    }

    HeadlessEngine m_engine;
    engine::RenderSystem* m_render = nullptr;
    engine::InputSystem* m_input = nullptr;
    InputUI* controls = nullptr;
};

TEST_F(TouchControlsFixture, JumpWhileHoldingADirectionAndSlideFromLeftToRight) {
    Touch(7, FingerAction::Down, Centre("Move/Left"));
    Settle();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
    Touch(1, FingerAction::Down, Centre("Actions/Jump"));
    Settle();
    EXPECT_TRUE(Input::GetButton("Jump"));
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f) << "the direction holds under the jump";
    // GetTouch takes a position in the list of touches, while IsPointerOverUI takes the finger's
    // own number, so the one has to be turned into the other.
    EXPECT_TRUE(engine::ui::EventSystem::IsPointerOverUI(Input::GetTouch(0).fingerId));
    EXPECT_TRUE(engine::ui::EventSystem::IsPointerOverUI(Input::GetTouch(1).fingerId));
    EXPECT_TRUE(Control("Move/Left").GetComponent<TouchButtonTint>()->held());

    // The finger is never lifted, so the left control has to let go and the right one take hold
    // from the move alone. If left still held, the axis could not be a plain 1.
    Touch(7, FingerAction::Move, Centre("Move/Right"));
    Settle();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f) << "turned without lifting";
    // 300 frames at 60 a second. No touch event is fed in this time, so a hold has to last without
    // fresh events. The assertion stops at the first frame that loses it and prints its number.
    for (int frame = 0; frame < 300; ++frame) { // five seconds with both thumbs resting
        Frame();
        ASSERT_TRUE(Input::GetButton("Jump")) << frame;
        ASSERT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f) << frame;
    }
    Touch(1, FingerAction::Up, Centre("Actions/Jump"));
    Settle();
    EXPECT_FALSE(Input::GetButton("Jump"));
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    Touch(7, FingerAction::Up, Centre("Move/Right"));
    Settle();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
}

TEST_F(TouchControlsFixture, TheMouseMovesThePlayerOnlyWhileItsButtonIsDown) {
    // Only the position is fed, with no button down. The press that follows is at the same place,
    // so the button is all that differs between the two checks.
    m_input->state().Feed(engine::MouseMoveEvent{Centre("Move/Left")});
    Settle();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f) << "hovering over left";
    m_input->state().Feed(engine::MouseButtonEvent{0, true, Centre("Move/Left")});
    Settle();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
    m_input->state().Feed(engine::MouseButtonEvent{0, false, Centre("Move/Left")});
    Settle();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
}

TEST_F(TouchControlsFixture, EachTouchAreaReachesBeyondItsPicture) {
    const struct {
        const char* control;
        Vector2 offset; // from the picture's edge, outwards
        bool axis;
    } cases[] = {{"Move/Left", {-30.0f, -20.0f}, true},
                 {"Move/Right", {30.0f, 60.0f}, true},
                 {"Actions/Jump", {20.0f, -25.0f}, false},
                 {"Actions/Hands", {-40.0f, 20.0f}, false}};
    for (const auto& c : cases) {
        const engine::ui::Rect picture =
            Control(c.control).GetComponent<engine::ui::RectTransform>()->screenRect();
        // Each offset leaves the picture from the edge its sign points to. For Move/Left, {-30,
        // -20} gives a point 30 pixels left of the left edge and 20 below the lower one, so it
        // lies outside the picture on both axes.
        const Vector2 at{c.offset.x < 0 ? picture.min.x + c.offset.x : picture.max.x + c.offset.x,
                         c.offset.y < 0 ? picture.min.y + c.offset.y : picture.max.y + c.offset.y};
        Touch(5, FingerAction::Down, at);
        Settle();
        // An action button drives the input of the same name as its object, so the object's name
        // serves for the lookup. For the two directions any value but 0 counts as held.
        const bool held = c.axis ? Input::GetAxisRaw("Horizontal") != 0.0f
                                 : Input::GetButton(Control(c.control).gameObject().name());
        EXPECT_TRUE(held) << c.control;
        // The finger is lifted before the next case. Otherwise the old control could still be held
        // and make the next check pass.
        Touch(5, FingerAction::Up, at);
        Settle();
    }
}

// Every point of the actions' corner presses a button, with the use button hidden or shown, and
// where the pictures of two buttons face each other the areas meet.
TEST_F(TouchControlsFixture, TheRightHandAreasMeetWithoutDeadGapsWhetherOrNotTheUseButtonShows) {
    const engine::ui::Rect group = Control("Actions").GetComponent<engine::ui::RectTransform>()->screenRect();
    const engine::ui::Rect jump =
        Control("Actions/Jump").GetComponent<engine::ui::RectTransform>()->screenRect();
    for (const bool useShown : {false, true}) {
        controls->SetUseButtonActive(useShown);
        int dead = 0;
        // A grid of points 4 pixels apart, from the group's left edge to the right edge of the
        // screen and from the bottom of the screen to the group's top. It takes in any margin
        // between the group and the screen's edges, where a thumb may also land.
        for (float x = group.min.x; x < 1280.0f; x += 4.0f) {
            for (float y = 0.0f; y < group.max.y; y += 4.0f) {
                // The areas are asked directly, without touches or frames, which keeps thousands
                // of points cheap. The use button counts only while it is shown.
                bool pressed = Picture("Actions/Jump").HitTest({x, y}) ||
                               Picture("Actions/Hands").HitTest({x, y}) ||
                               (useShown && Picture("Actions/Use").HitTest({x, y}));
                dead += pressed ? 0 : 1;
            }
        }
        EXPECT_EQ(dead, 0) << (useShown ? "use shown" : "use hidden");
    }
    // With the use button hidden again, the two touches below can only go to jump or hands.
    controls->SetUseButtonActive(false);
    Settle();
    const struct {
        const char* what;
        Vector2 at;
        const char* button;
    } touches[] = {{"28 px above the jump picture", {jump.center().x, jump.max.y + 28.0f}, "Jump"},
                   {"just left of the jump picture", {jump.min.x - 2.0f, jump.center().y}, "Hands"}};
    // The second point lies only 2 pixels from the jump picture and still belongs to the hands
    // button: a touch area may reach right up to its neighbour's picture.
    for (const auto& touch : touches) {
        Touch(5, FingerAction::Down, touch.at);
        Settle();
        EXPECT_TRUE(Input::GetButton(touch.button)) << touch.what;
        Touch(5, FingerAction::Up, touch.at);
        Settle();
    }
}

TEST_F(TouchControlsFixture, EveryControlDrivesANameTheKeysAndTheGamepadDriveToo) {
    const engine::InputMap map = engine::InputMap::Defaults();
    int names = 0;
    for (const char* path : {"Move/Left", "Move/Right"}) {
        // The name is read from the built control and looked up in the default bindings, so
        // renaming it on one side only makes this fail.
        const engine::AxisBinding* axis = map.FindAxis(Control(path).GetComponent<SimpleAxis>()->m_axisName);
        ASSERT_NE(axis, nullptr) << path;
        // A direction needs keys for both ways and a stick, since the left and the right control
        // each drive only one end of an axis.
        EXPECT_TRUE(!axis->negativeKeys.empty() && !axis->positiveKeys.empty() && axis->stick) << path;
        ++names;
    }
    for (const char* path : {"Actions/Jump", "Actions/Hands", "Actions/Use"}) {
        const std::string& name = Control(path).GetComponent<engine::ui::OnScreenButton>()->buttonName();
        const engine::ButtonBinding* button = map.FindButton(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(!button->keys.empty() && !button->gamepadButtons.empty()) << name;
        ++names;
    }
    EXPECT_EQ(names, 5);
}

TEST_F(TouchControlsFixture, TheUseButtonShowsOnlyWhileAskedAndHidesWhenThePlayerDies) {
    EXPECT_EQ(InputUI::SceneInstance(), controls);
    EXPECT_FALSE(Control("Actions/Use").gameObject().activeSelf());
    EXPECT_TRUE(Control("Actions/Hands").gameObject().activeSelf());
    controls->SetUseButtonActive(true);
    EXPECT_TRUE(Control("Actions/Use").gameObject().activeSelf());
    const engine::CaptureLogSink::Scope quiet; // a bare input component misses its player
    // The death handler is called directly and no frame follows, so the use button has to be
    // hidden within that call.
    engine::GameObject::Create("Input").AddComponent<Kelp::PlayerInput>().HealthOnDied();
    EXPECT_FALSE(Control("Actions/Use").gameObject().activeSelf());
}

TEST_F(TouchControlsFixture, BothGroupsFollowTheControlsScaleSetting) {
    const float saved = Context::Data().Settings().m_controlsScale;
    EXPECT_FLOAT_EQ(Control("Move").localScale().x, ControlsScaler::ScaleFor(saved));
    // Two settings with the scale each must give: 0 still leaves the controls at half size, and 4
    // gives full size.
    for (const auto& [setting, scale] : {std::pair{0.0f, 0.5f}, std::pair{4.0f, 1.0f}}) {
        ::Settings settings = Context::Data().Settings();
        settings.m_controlsScale = setting;
        Context::Data().SetSettings(settings);
        // The test writes the settings itself, so it also raises the event that the settings
        // window raises when its controls slider moves.
        Messenger::Invoke(Events::OnSettingsUpdated);
        EXPECT_EQ(Control("Move").localScale(), engine::Vector3(scale, scale, 1.0f));
        EXPECT_EQ(Control("Actions").localScale(), engine::Vector3(scale, scale, 1.0f));
    }
    // The frame lays the group out again at the last scale, 1.0, before its right edge is compared
    // with the screen's.
    Frame();
    EXPECT_NEAR(Control("Actions").GetComponent<engine::ui::RectTransform>()->screenRect().max.x, 1280.0f,
                0.01f)
        << "the group stays in its corner";
}

// Draws all five controls over the sky, the use button shown and jump held, into the build folder
// for a look.
TEST_F(TouchControlsFixture, PictureOfTheControls) {
    engine::GameObject& camera = engine::GameObject::Create("Main Camera");
    camera.setTag(engine::Camera::MAIN_CAMERA_TAG);
    camera.AddComponent<engine::Camera>().setBackgroundColor(engine::Color::FromHex("#7ec8f0"));
    controls->SetUseButtonActive(true);
    Touch(0, FingerAction::Down, Centre("Actions/Jump"));
    Settle();
    const std::filesystem::path file = std::filesystem::path(ZET_BINARY_DIR) / "touch_controls.png";
    // The request comes before the frame that it is to capture, and the file is looked for only
    // after that frame has run.
    m_render->RequestScreenshot(file);
    Frame();
    const engine::Image frame = m_render->device().ReadFrame();
    for (const char* path : {"Move/Left", "Move/Right", "Actions/Jump", "Actions/Hands", "Actions/Use"}) {
        // UI positions count upwards from the bottom and image rows downwards from the top, so the
        // height is turned round: a centre at y = 100 is read from row 620.
        const Vector2 centre = Centre(path);
        // The sign in the middle of each disc is ink.
        const engine::Color32 sign = frame.At(static_cast<int>(centre.x), 720 - static_cast<int>(centre.y));
        // The three channels add up to at most 765. The bare sky, #7ec8f0, gives 126 + 200 + 240 =
        // 566, so a control that was not drawn fails here.
        EXPECT_LT(sign.r + sign.g + sign.b, 200) << path;
    }
    EXPECT_TRUE(std::filesystem::exists(file));
}

} // namespace
