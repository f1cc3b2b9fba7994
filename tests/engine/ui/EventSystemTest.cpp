/*
 * Feeds hand-made touches and mouse events into the input state, runs frames, and checks which
 * widgets the event system tells about them. Widgets passed to Record log what their handlers hear
 * as "name event pointer", and reading Events() empties that log, so each expectation lists just
 * what happened since the one before. A Touch changes nothing in the UI until the next Frame()
 * delivers it. IsPointerOverUI is checked beside the log, because it also answers for graphics
 * that have no handler.
 */
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

#include "UiFixture.hpp"

namespace engine::ui {
namespace {

using Pointers = UiFixture;
using EventList = std::vector<std::string>;

TEST_F(Pointers, EachFingerEntersPressesAndReleasesOnItsOwn) {
    Record(Square("A", {200, 200}));
    Record(Square("B", {400, 200}));
    Touch(0, FingerAction::Down, {200, 200});
    Touch(1, FingerAction::Down, {400, 200});
    Frame();
    EXPECT_EQ(Events(), (EventList{"A enter 0", "A down 0", "B enter 1", "B down 1"}));

    // A now hears an exit and B an enter for pointer 0, while finger 1 stays on B without a new
    // event: hovering is kept per pointer, not per widget.
    Touch(0, FingerAction::Move, {410, 190}); // finger 0 slides onto B, which finger 1 holds
    Frame();
    EXPECT_EQ(Events(), (EventList{"A exit 0", "B enter 0"}));

    // The up goes to A, where the press began, though the finger lifts over B. B gets the exit
    // because a lifted finger no longer hovers anywhere.
    Touch(0, FingerAction::Up, {410, 190}); // its press belongs to A: no click anywhere
    Frame();
    EXPECT_EQ(Events(), (EventList{"A up 0", "B exit 0"}));

    Touch(1, FingerAction::Up, {400, 200});
    Frame();
    EXPECT_EQ(Events(), (EventList{"B up 1", "B click 1", "B exit 1"}));
    Frame();
    EXPECT_EQ(Events(), EventList{});
}

TEST_F(Pointers, TheTopMostGraphicTakesThePointerAndHandlersAboveItHearIt) {
    RectTransform& button = Square("button", {300, 300}, 200);
    Record(button);
    // The label covers the middle of the button and has no handler: the button hears it.
    Widget("label", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 40}, {0, 0}}, &button.transform())
        .gameObject()
        .AddComponent<Text>()
        .setText("Go");
    // A panel drawn later covers the button's right half and blocks it there.
    Square("panel", {400, 300}, 100);
    // The panel spans x 350 to 450, so finger 1 at 420 lands on it. It has no recorder, so nothing
    // is logged for pointer 1, yet the finger still counts as being over the UI.
    Touch(0, FingerAction::Down, {300, 300});
    Touch(1, FingerAction::Down, {420, 300});
    Frame();
    EXPECT_EQ(Events(), (EventList{"button enter 0", "button down 0"}));
    EXPECT_TRUE(EventSystem::IsPointerOverUI(0));
    EXPECT_TRUE(EventSystem::IsPointerOverUI(1));
}

TEST_F(Pointers, ATouchThatBeganOnTheUiBelongsToItUntilItLifts) {
    Square("control", {100, 100});
    Touch(0, FingerAction::Down, {100, 100}); // on the control
    Touch(1, FingerAction::Down, {800, 400}); // on the level
    Frame();
    EXPECT_TRUE(EventSystem::IsPointerOverUI(0));
    EXPECT_FALSE(EventSystem::IsPointerOverUI(1));

    // The two pointers now show both halves of the rule: 0 stays with the UI because its press
    // began there, while 1 counts as over it just for as long as it is on the control.
    Touch(0, FingerAction::Move, {700, 400}); // slides off onto the level
    Touch(1, FingerAction::Move, {110, 100}); // slides onto the control
    Frame();
    EXPECT_TRUE(EventSystem::IsPointerOverUI(0));
    EXPECT_TRUE(EventSystem::IsPointerOverUI(1));

    Touch(0, FingerAction::Up, {700, 400});
    Touch(1, FingerAction::Move, {800, 400});
    Frame();
    EXPECT_TRUE(EventSystem::IsPointerOverUI(0));  // still in the frame it lifts
    EXPECT_FALSE(EventSystem::IsPointerOverUI(1)); // it began on the level
    Frame();
    EXPECT_FALSE(EventSystem::IsPointerOverUI(0));
}

TEST_F(Pointers, TheMouseCopyOfAFingerIsNoSecondPointerButARealMouseIs) {
    Record(Square("A", {200, 200}));
    Touch(0, FingerAction::Down, {200, 200});
    Frame();
    Touch(0, FingerAction::Up, {200, 200});
    Frame();
    // One more idle frame, so that a mouse event copied from the finger would have time to show up
    // in the log as pointer -1.
    Frame();
    EXPECT_EQ(Events(), (EventList{"A enter 0", "A down 0", "A up 0", "A click 0", "A exit 0"}));

    // The mouse reports as pointer -1. Unlike a lifted finger it stays where it is after the
    // release, so no exit follows the click and the pointer is still over the UI at the end.
    m_input.state().Feed(MouseMoveEvent{{210, 200}});
    Frame();
    m_input.state().Feed(MouseButtonEvent{0, true, {210, 200}});
    Frame();
    m_input.state().Feed(MouseButtonEvent{0, false, {210, 200}});
    Frame();
    EXPECT_EQ(Events(), (EventList{"A enter -1", "A down -1", "A up -1", "A click -1"}));
    EXPECT_TRUE(EventSystem::IsPointerOverUI(EventSystem::MOUSE_POINTER_ID));
}

TEST_F(Pointers, AButtonClicksOnceTintsWhilePressedAndIgnoresPressesWhenNotInteractable) {
    RectTransform& rect = Square("button", {200, 200});
    Graphic& graphic = *rect.gameObject().GetComponent<Graphic>();
    auto& button = rect.gameObject().AddComponent<Button>();
    int clicks = 0;
    const auto clicking = button.onClick().Add([&clicks] { ++clicks; });

    Touch(0, FingerAction::Down, {200, 200});
    Frame();
    EXPECT_TRUE(button.isPressed());
    EXPECT_EQ(graphic.tint(), button.pressedColor());
    Touch(0, FingerAction::Move, {600, 200}); // off the button: shown released, still its press
    Frame();
    EXPECT_FALSE(button.isPressed());
    // Coming back before the lift makes the press good again, so the lift counts as the one click.
    Touch(0, FingerAction::Move, {210, 200});
    Frame();
    Touch(0, FingerAction::Up, {210, 200});
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(graphic.tint(), button.normalColor());

    // The disabled tint is expected at once, with no frame run in between.
    button.setInteractable(false);
    EXPECT_EQ(graphic.tint(), button.disabledColor());
    Touch(0, FingerAction::Down, {200, 200});
    Frame();
    Touch(0, FingerAction::Up, {200, 200});
    Frame();
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace engine::ui
