#include "engine/ui/ImmediateGui.hpp"

#include "UiFixture.hpp"

namespace engine::ui {
namespace {

// A button in the top-left corner, y down, as a debug overlay places it: on the 1280x720 screen of
// the fixture its middle is at (60, 695) with y up.
constexpr GuiRect BUTTON{10.0f, 10.0f, 100.0f, 30.0f};
constexpr Vector2 ON_BUTTON{60.0f, 695.0f};
constexpr Vector2 OFF_BUTTON{400.0f, 300.0f};

class ImmediateButtons : public UiFixture {
protected:
    ImmediateButtons() {
        m_pass = m_ui.gui().AddPass([this](ImmediateGui& gui) {
            if (gui.Button(BUTTON, "Host")) {
                ++m_clicks;
            }
        });
    }

    Subscription m_pass;
    int m_clicks = 0;
};

struct Press {
    const char* name;
    Vector2 down;
    Vector2 up;
    int clicks;
};

class ButtonPresses : public ImmediateButtons, public ::testing::WithParamInterface<Press> {};

// A click needs the press and the lift both on the button, as with the canvases' buttons.
TEST_P(ButtonPresses, ClickOnlyWhenThePressAndTheLiftAreOnTheButton) {
    const Press& press = GetParam();
    Touch(0, FingerAction::Down, press.down);
    Frame();
    Touch(0, FingerAction::Move, press.up);
    Frame();
    EXPECT_EQ(m_clicks, 0) << "nothing before the lift";
    Touch(0, FingerAction::Up, press.up);
    Frame();
    Frame();
    EXPECT_EQ(m_clicks, press.clicks);
}

INSTANTIATE_TEST_SUITE_P(Presses, ButtonPresses,
                         ::testing::Values(Press{"OnAndOn", ON_BUTTON, ON_BUTTON, 1},
                                           Press{"OnThenOff", ON_BUTTON, OFF_BUTTON, 0},
                                           Press{"OffThenOn", OFF_BUTTON, ON_BUTTON, 0}),
                         [](const ::testing::TestParamInfo<Press>& param) {
                             return std::string(param.param.name);
                         });

// A finger that goes down on a debug button belongs to it until it lifts: the menu drawn under the
// button hears nothing of it, while another finger on the menu works as ever.
TEST_F(ImmediateButtons, APressOnAButtonNeverReachesTheCanvasesUnderIt) {
    Record(Widget("menu", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}))
        .gameObject()
        .AddComponent<Graphic>();
    Touch(0, FingerAction::Down, ON_BUTTON);
    Frame();
    EXPECT_TRUE(EventSystem::IsPointerOverUI(0)) << "game code leaves the finger alone";
    Touch(0, FingerAction::Up, ON_BUTTON);
    Frame();
    EXPECT_EQ(m_clicks, 1);
    EXPECT_EQ(Events(), std::vector<std::string>{});

    Touch(1, FingerAction::Down, OFF_BUTTON);
    Frame();
    Touch(1, FingerAction::Up, OFF_BUTTON);
    Frame();
    EXPECT_EQ(Events(), (std::vector<std::string>{"menu enter 0", "menu down 0", "menu up 0", "menu click 0",
                                                  "menu exit 0"}));
    EXPECT_EQ(m_clicks, 1);
}

} // namespace
} // namespace engine::ui
