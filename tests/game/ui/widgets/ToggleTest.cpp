/*
 * Checks that setting the state by code updates colour and title without telling listeners, while
 * a click flips the state and tells it.
 */
#include "game/ui/widgets/Toggle.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/localization/LocalizationManager.hpp"

#include "tests/engine/ui/UiFixture.hpp"

namespace {

using KelpToggle = engine::ui::UiFixture;

TEST_F(KelpToggle, SetStateShowsQuietlyAndAClickFlipsAndTellsTheNewState) {
    engine::ui::RectTransform& box = Square("Blood", {300, 300}, 120);
    auto& image = box.gameObject().AddComponent<engine::ui::Image>();
    box.gameObject().AddComponent<engine::ui::Button>();
    auto& title = Widget("Title", {}, &box.transform()).gameObject().AddComponent<engine::ui::Text>();
    auto& toggle = box.gameObject().AddComponent<Kelp::UI::Toggle>();
    std::vector<bool> told;
    const engine::Subscription listening =
        toggle.m_stateChanged.Add([&told](bool state) { told.push_back(state); });
    Frame();
    // Fixes the language, since the title is compared with English words below.
    LocalizationManager::Instance()->Language(SystemLanguage::English);

    toggle.SetState(true);
    // Colour and title are read with no frame in between, so SetState must apply them itself.
    EXPECT_EQ(image.color(), toggle.m_onColor);
    EXPECT_EQ(title.text(), "On");
    EXPECT_TRUE(told.empty());

    Touch(0, engine::FingerAction::Down, {300, 300});
    Frame();
    Touch(0, engine::FingerAction::Up, {300, 300});
    Frame();
    EXPECT_FALSE(toggle.IsToggled());
    EXPECT_EQ(image.color(), toggle.m_offColor);
    // The list holds the click's one call; SetState added none.
    EXPECT_EQ(told, std::vector<bool>{false});

    LocalizationManager::Instance()->Language(SystemLanguage::Russian); // the title follows the language
    EXPECT_EQ(title.text(), LocalizationManager::Instance()->GetTextByKey(toggle.m_offText));
    // The comparison above would also hold if the language had stayed English; this one rules that
    // out.
    EXPECT_NE(title.text(), "Off");
}

} // namespace
