/*
 * Builds a question box with all five buttons made once, then refits it for each question. `Show`
 * puts in the texts, stores the callback, switches the buttons on or off by their flags, lays the
 * visible ones out in a row and only then opens the window. A click goes through its handler to
 * `Result`, which hands the answer to the stored callback and closes the box. `ShowLocalized` only
 * turns keys into texts and joins the same path.
 */
#include "game/ui/dialogs/PopupDialog.hpp"

#include "game/core/localization/LocalizationManager.hpp"
#include "game/ui/dialogs/ClickHandler.hpp"
#include "game/ui/dialogs/UiFactory.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

#include <utility>

namespace {

constexpr engine::Vector2 POPUP_WINDOW{760.0f, 440.0f};
constexpr engine::Vector2 POPUP_BUTTON{220.0f, 100.0f};
constexpr float POPUP_BUTTON_GAP = 24.0f;
// Measured from the window's centre: 100 high buttons cover -180 to -80, which leaves 30 free
// under the text area (-50 to 110) and 40 above the window's lower edge (-220).
constexpr float POPUP_BUTTON_ROW_Y = -130.0f;

} // namespace

PopupDialog& PopupDialog::Build(engine::Transform& parent) {
    const UiFactory::WindowParts window = UiFactory::Window(parent, "PopupDialog", POPUP_WINDOW, 560.0f, {});
    engine::Transform& frame = window.frame;
    auto& dialog = window.object.AddComponent<PopupDialog>();
    dialog.m_root = &frame;
    dialog.m_titleText = &window.title;
    dialog.m_context = &UiFactory::Text(frame, "Context", "", 32,
                                        UiPlace::At({0.5f, 0.5f}, {680.0f, 160.0f}, {0.0f, 30.0f}));
    // One row per button: `field` is a pointer to member, so the loop below can store each created
    // button in its own reference of the dialog. A new button needs a row here and an entry in
    // both `Show` and `ArrangeButtons`.
    struct ButtonSpec {
        engine::Ref<engine::GameObject> PopupDialog::*field;
        const char* name;
        const char* labelKey;
        void (PopupDialog::*handler)();
        bool primary;
    };
    const ButtonSpec buttons[] = {
        {&PopupDialog::m_okButton, "Ok", "ui.common.ok", &PopupDialog::OnOkClicked, true},
        {&PopupDialog::m_cancelButton, "Cancel", "ui.common.cancel", &PopupDialog::OnCancelClicked, false},
        {&PopupDialog::m_closeButton, "Close", "ui.common.close", &PopupDialog::OnCloseClicked, false},
        {&PopupDialog::m_yesButton, "Yes", "ui.common.yes", &PopupDialog::OnYesClicked, true},
        {&PopupDialog::m_noButton, "No", "ui.common.no", &PopupDialog::OnNoClicked, false}};
    for (const ButtonSpec& spec : buttons) {
        // The buttons get a size but no offset here, as `ArrangeButtons` places the shown ones for
        // every question.
        engine::ui::Button& button = UiFactory::WideButton(frame, spec.name, spec.primary, spec.labelKey, {},
                                                           UiPlace::At({0.5f, 0.5f}, POPUP_BUTTON),
                                                           ClickHandler::Call(dialog, spec.handler));
        dialog.*spec.field = &button.gameObject();
    }
    dialog.HideImmediately();
    return dialog;
}

void PopupDialog::Show(const std::string& title, const std::string& context, DialogAction buttons,
                       ResultCallback resultCallback) {
    if (engine::ui::Text* text = m_titleText.get()) {
        text->setText(title);
    }
    if (engine::ui::Text* text = m_context.get()) {
        text->setText(context);
    }
    m_resultCallback = std::move(resultCallback);
    const std::pair<const engine::Ref<engine::GameObject>*, DialogAction> buttonFlags[] = {
        {&m_okButton, DialogAction::Ok},
        {&m_cancelButton, DialogAction::Cancel},
        {&m_closeButton, DialogAction::Close},
        {&m_yesButton, DialogAction::Yes},
        {&m_noButton, DialogAction::No}};
    // Every button is set, not just the wanted ones, so none stays on from the previous question.
    for (const auto& [button, flag] : buttonFlags) {
        if (engine::GameObject* object = button->get()) {
            object->SetActive(HasFlag(buttons, flag));
        }
    }
    // Must follow the loop above, because the row is built from the buttons' active flags.
    ArrangeButtons();
    Show();
}

void PopupDialog::ShowLocalized(const std::string& titleKey, const std::string& contextKey,
                                DialogAction buttons, ResultCallback resultCallback) {
    const LocalizationManager* localization = LocalizationManager::Instance();
    const auto text = [localization](const std::string& key) {
        // Without a localization manager the key itself is shown, so the box still opens with some
        // text.
        return localization != nullptr ? localization->GetTextByKey(key) : key;
    };
    Show(text(titleKey), text(contextKey), buttons, std::move(resultCallback));
}

// Takes the active buttons in the fixed order Ok, Cancel, Close, Yes, No from left to right,
// whatever order the caller combined the flags in.
void PopupDialog::ArrangeButtons() const {
    std::vector<engine::ui::RectTransform*> shown;
    for (const engine::Ref<engine::GameObject>* button :
         {&m_okButton, &m_cancelButton, &m_closeButton, &m_yesButton, &m_noButton}) {
        // The button's own flag is asked for, since the window around it may still be hidden at
        // this point.
        if (const engine::GameObject* object = button->get(); object != nullptr && object->activeSelf()) {
            shown.push_back(object->GetComponent<engine::ui::RectTransform>());
        }
    }
    // There is one gap fewer than there are buttons: two take 2 * 244 - 24 = 464. With none shown
    // the width is negative, but the loop below then does nothing.
    const float width =
        static_cast<float>(shown.size()) * (POPUP_BUTTON.x + POPUP_BUTTON_GAP) - POPUP_BUTTON_GAP;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Centre of button `i`, counted from the row's left end. Two buttons land at -232 + 110 =
        // -122 and at 122; three at -244, 0 and 244.
        const float x = -width * 0.5f + POPUP_BUTTON.x * 0.5f +
                        static_cast<float>(i) * (POPUP_BUTTON.x + POPUP_BUTTON_GAP);
        shown[i]->setAnchoredPosition({x, POPUP_BUTTON_ROW_Y});
    }
}

void PopupDialog::Result(DialogAction action) {
    // A question may come without a callback; calling an empty `std::function` would throw.
    if (m_resultCallback) {
        m_resultCallback(action);
    }
    m_resultCallback = nullptr;
    Hide();
}
