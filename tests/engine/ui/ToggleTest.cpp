/*
 * Taps a toggle and also sets it from code, checking its state, its check mark and the changes it
 * reports. The check mark follows the state either way, while the log of changes shows which
 * routes notify listeners.
 */
#include "engine/ui/Toggle.hpp"
#include "engine/ui/Button.hpp"

#include "UiFixture.hpp"

namespace engine::ui {
namespace {

using ToggleTest = UiFixture;

TEST_F(ToggleTest, EachClickFlipsItAndShowsTheCheckWhileSetFromCodeItStaysQuiet) {
    RectTransform& box = Square("box", {200, 200}, 80);
    box.gameObject().AddComponent<Button>();
    auto& toggle = box.gameObject().AddComponent<Toggle>();
    RectTransform& check = Square("check", {200, 200}, 40);
    // The check lies over the middle of the box, right where the taps land; as a raycast target it
    // would take them from the toggle.
    check.gameObject().GetComponent<Graphic>()->setRaycastTarget(false);
    toggle.setCheckGraphic(check.gameObject().GetComponent<Graphic>());
    std::vector<bool> changes;
    const Subscription listening =
        toggle.onValueChanged().Add([&changes](bool on) { changes.push_back(on); });
    // Handing over the graphic already hides it, as the toggle starts off.
    EXPECT_FALSE(check.gameObject().activeSelf());
    EXPECT_EQ(toggle.targetGraphic(), box.gameObject().GetComponent<Graphic>());

    const auto tap = [this] {
        Touch(0, FingerAction::Down, {200, 200});
        Frame();
        Touch(0, FingerAction::Up, {200, 200});
        Frame();
    };
    tap();
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(check.gameObject().activeSelf());
    tap();
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));

    toggle.setIsOnWithoutNotify(true);
    EXPECT_TRUE(check.gameObject().activeSelf());
    // Neither the silent setter, nor setting the same value, nor a tap while not interactable may
    // add to the log.
    toggle.setIsOn(true); // already on
    toggle.setInteractable(false);
    tap();
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

} // namespace
} // namespace engine::ui
