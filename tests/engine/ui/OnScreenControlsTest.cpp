/*
 * Checks that on-screen buttons and sticks, worked by touches, appear to game code as ordinary
 * named buttons and axes of Input. A touch passes through the event system to the control in one
 * frame, and its virtual state can be read in the next, which is why most steps run two frames
 * before looking. The tests also cover several fingers at once, touches that leave their control,
 * and a control hidden while held.
 */
#include "engine/input/Input.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/OnScreenButton.hpp"
#include "engine/ui/OnScreenStick.hpp"

#include "UiFixture.hpp"

namespace engine::ui {
namespace {

using OnScreenControls = UiFixture;

TEST_F(OnScreenControls, AButtonHeldByTwoFingersStaysDownUntilBothLift) {
    RectTransform& jump = Square("jump", {1100, 150}, 80);
    jump.gameObject().AddComponent<OnScreenButton>().setButtonName("Jump");
    Touch(0, FingerAction::Down, {1100, 150});
    Frame();
    Frame(); // virtual controls show from the next frame start
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    Touch(1, FingerAction::Down, {1120, 160});
    Frame();
    Touch(0, FingerAction::Up, {1100, 150});
    // Finger 0's lift is delivered in the first pass of this loop, so finger 1 alone holds the
    // button from then on. ASSERT stops at the first bad frame instead of reporting hundreds.
    for (int i = 0; i < 300; ++i) { // five seconds with a finger resting on it
        Frame();
        ASSERT_TRUE(Input::GetButton("Jump")) << "frame " << i;
    }
    Touch(1, FingerAction::Move, {700, 400}); // slides off: still holding
    Frame();
    Frame();
    EXPECT_TRUE(Input::GetButton("Jump"));
    Touch(1, FingerAction::Up, {700, 400});
    // One frame delivers the last lift and the next publishes it, so this is the frame in which
    // GetButtonUp is true.
    Frame();
    Frame();
    EXPECT_TRUE(Input::GetButtonUp("Jump"));
    EXPECT_FALSE(Input::GetButton("Jump"));
}

TEST_F(OnScreenControls, TheStickAndAButtonWorkTogetherWithTheirTouchesKeptFromTheLevel) {
    RectTransform& stick = Square("stick", {160, 160}, 120);
    auto& control = stick.gameObject().AddComponent<OnScreenStick>();
    control.setMovementRange(50.0f);
    RectTransform& knob =
        Widget("knob", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 40}, {0, 0}}, &stick.transform());
    control.setKnob(&knob.transform());
    RectTransform& jump = Square("jump", {1100, 150}, 80);
    jump.gameObject().AddComponent<OnScreenButton>().setButtonName("Jump");

    // The touches carry ids 3 and 5, but the event system numbers them 0 and 1, as the
    // IsPointerOverUI calls below show.
    Touch(3, FingerAction::Down, {160 + 25, 160}); // half way right
    Frame();
    Touch(5, FingerAction::Down, {1100, 150});           // jump while holding the direction
    // From the stick's centre the finger is at (200, 10), about 200.25 long. Cut to the range of
    // 50, the knob's x is 50 * 200 / 200.25 = 49.94 and the axis is 0.9988.
    Touch(3, FingerAction::Move, {160 + 200, 160 + 10}); // far past the range, off the stick
    Frame();
    Frame();
    EXPECT_NEAR(Input::GetAxisRaw("Horizontal"), 0.998f, 0.01f);
    EXPECT_TRUE(Input::GetButton("Jump"));
    EXPECT_NEAR(knob.anchoredPosition().x, 49.94f, 0.1f);
    EXPECT_TRUE(EventSystem::IsPointerOverUI(0));
    EXPECT_TRUE(EventSystem::IsPointerOverUI(1));

    Touch(3, FingerAction::Up, {360, 170});
    Frame();
    Frame();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_EQ(knob.anchoredPosition(), Vector2(0, 0));
    EXPECT_TRUE(Input::GetButton("Jump"));
}

TEST_F(OnScreenControls, TheTouchAreaMayBeLargerThanThePictureAndDisablingReleases) {
    RectTransform& jump = Square("jump", {1100, 150}, 80);
    jump.gameObject().GetComponent<Graphic>()->setHitPadding(Padding::All(30));
    auto& button = jump.gameObject().AddComponent<OnScreenButton>();
    button.setButtonName("Jump");
    // The picture reaches 40 from its centre and the padding adds 30, so an offset of 65 both ways
    // falls within the touch area's 70.
    Touch(0, FingerAction::Down, {1100 + 65, 150 - 65}); // outside the picture, inside the area
    Frame();
    Frame();
    EXPECT_TRUE(Input::GetButton("Jump"));

    // The finger is still down, so no lift reaches the control: being disabled has to release Jump
    // by itself.
    jump.gameObject().SetActive(false); // the control is hidden while held
    Frame();
    Frame();
    EXPECT_FALSE(Input::GetButton("Jump"));
    Touch(0, FingerAction::Up, {1165, 85});
    Frame();
}

} // namespace
} // namespace engine::ui
