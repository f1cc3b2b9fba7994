/*
 * Checks that the button's target graphic takes the on or off colour of the toggle on the same
 * object.
 */
#include "game/ui/widgets/ToggleRecolored.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Toggle.hpp"

#include "tests/engine/ui/UiFixture.hpp"

namespace {

using ToggleRecoloredTest = engine::ui::UiFixture;

TEST_F(ToggleRecoloredTest, TheTargetGraphicTakesTheColourOfTheState) {
    engine::GameObject& object = Square("Switch", {200, 200}).gameObject();
    auto& image = object.AddComponent<engine::ui::Image>();
    object.AddComponent<engine::ui::Button>().setTargetGraphic(&image);
    auto& toggle = object.AddComponent<engine::ui::Toggle>();
    auto& recolored = object.AddComponent<ToggleRecolored>();
    // The state is set without a notification, so the frame has to bring the colour.
    toggle.setIsOnWithoutNotify(true);
    Frame();
    EXPECT_EQ(image.color(), recolored.m_onColor);
    toggle.setIsOn(false);
    // No frame runs here: the colour changes within the call.
    EXPECT_EQ(image.color(), recolored.m_offColor);
}

} // namespace
