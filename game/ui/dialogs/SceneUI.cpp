#include "game/ui/dialogs/SceneUI.hpp"

#include "game/ui/dialogs/ClickHandler.hpp"
#include "game/ui/dialogs/DialogSystem.hpp"
#include "game/ui/dialogs/HelpDialog.hpp"
#include "game/ui/dialogs/UiFactory.hpp"
#include "game/ui/hud/ExitMarker.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

#include <string>

namespace {

// The coin counter's plate in the top-left corner, clear of the pause button on the right.
constexpr engine::Vector2 COINS_PLATE{220.0f, 88.0f};
// The exit pointer keeps this far from the screen's edges (reference pixels), so it never hides
// under the corner buttons' row or off the rounded corners of a phone.
constexpr float POINTER_INSET = 80.0f;
// Reference pixels from the pointed point to the arrow's centre: a door's height.
constexpr float ARROW_BACK = 110.0f;

void ShowHelp() {
    if (const DialogSystem* system = DialogSystem::Instance()) {
        if (HelpDialog* window = system->GetDialog<HelpDialog>(); window != nullptr && !window->IsActive()) {
            window->Show();
        }
    }
}

} // namespace

SceneUI& SceneUI::Build() {
    engine::GameObject& canvas = engine::GameObject::Create("SceneUI");
    canvas.AddComponent<engine::ui::Canvas>().setSortingOrder(SORTING_ORDER);
    engine::Transform& root = canvas.transform();

    engine::GameObject& area = UiFactory::Element(
        root, "ExitMarker", {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {-2.0f * POINTER_INSET, -2.0f * POINTER_INSET}, {}});
    engine::GameObject& pointer = UiFactory::Element(area.transform(), "Pointer", UiPlace::At({0.5f, 0.5f}, {72.0f, 72.0f}));
    // The arrow stands back from the point it is put on, against its pointing: on screen it floats over
    // the door instead of hiding it, and on the border it stays wholly inside the screen.
    UiFactory::Picture(pointer.transform(), "Arrow", "ui/exit_pointer",
                       UiPlace::At({0.5f, 0.5f}, {72.0f, 72.0f}, {0.0f, -ARROW_BACK}))
        .setRaycastTarget(false);
    auto& marker = area.AddComponent<ExitMarker>();
    marker.m_marker = pointer.GetComponent<engine::ui::RectTransform>();

    engine::ui::Image& plate = UiFactory::Panel(root, "Coins", "ui/button_secondary",
                                                {{0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, COINS_PLATE, {24.0f, -24.0f}});
    plate.setRaycastTarget(false);
    UiFactory::Picture(plate.transform(), "Icon", "ui/icon_coin", UiPlace::At({0.0f, 0.5f}, {60.0f, 60.0f}, {46.0f, 4.0f}))
        .setRaycastTarget(false);
    engine::ui::Text& count = UiFactory::Text(plate.transform(), "Count", "0", 40,
                                              {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {-90.0f, 0.0f}, {40.0f, 6.0f}});

    auto& hud = canvas.AddComponent<SceneUI>();
    hud.m_exitIcon = &area;
    hud.m_currencyText = &count;
    engine::ui::Button& help =
        UiFactory::RoundButton(root, "Help", "ui/icon_video", UiPlace::At({1.0f, 1.0f}, {104.0f, 104.0f}, {-28.0f - 130.0f, -24.0f}),
                               ClickHandler::Call(hud, &SceneUI::OnHelpClicked));
    hud.m_helpButton = &help.gameObject();
    help.gameObject().SetActive(false);
    area.SetActive(hud.m_showExitAtStart);
    return hud;
}

void SceneUI::Awake() {
    Messenger::RegisterAll(this);
    ShowCurrency();
}

const Messenger::HandlerTable& SceneUI::handlerTable() const {
    static const Messenger::HandlerTable table{
        {Events::OnHelpActivated, &SceneUI::OnHelpActivated},
        {Events::ClientOnCoinCollected, &SceneUI::ClientOnCoinCollected},
    };
    return table;
}

void SceneUI::Update() {
    if (!m_checkAdverts) {
        return;
    }
    if (engine::GameObject* help = m_helpButton.get(); help != nullptr && help->activeSelf() != HelpDialog::IsHelpReady()) {
        help->SetActive(HelpDialog::IsHelpReady());
    }
}

void SceneUI::OnHelpClicked() {
    ShowHelp();
}

void SceneUI::OnHelpActivated() {
    m_checkAdverts = false;
    if (engine::GameObject* exit = m_exitIcon.get()) {
        exit->SetActive(true);
    }
    if (engine::GameObject* help = m_helpButton.get()) {
        help->SetActive(false);
    }
}

void SceneUI::ClientOnCoinCollected() {
    ++m_currencyCount;
    ShowCurrency();
}

void SceneUI::ShowCurrency() {
    if (engine::ui::Text* text = m_currencyText.get()) {
        text->setText(std::to_string(m_currencyCount));
    }
}
