#pragma once
// The reusable question box: a title, a line of text and any of five buttons; the pressed button is
// handed to the caller's callback while the box is still open, and then the box closes. It holds one
// callback at a time: a new question replaces a stored one without calling it, and a box closed
// without a button (a scene change) never calls it.

#include "game/ui/dialogs/Dialog.hpp"
#include "game/ui/dialogs/DialogAction.hpp"

#include "engine/core/Ref.hpp"

#include <functional>
#include <string>

namespace engine::ui {
class Text;
}

class PopupDialog : public Dialog {
public:
    using ResultCallback = std::function<void(DialogAction)>;

    // Settings.
    engine::Ref<engine::ui::Text> m_titleText;
    engine::Ref<engine::ui::Text> m_context;
    engine::Ref<engine::GameObject> m_okButton;
    engine::Ref<engine::GameObject> m_cancelButton;
    engine::Ref<engine::GameObject> m_closeButton;
    engine::Ref<engine::GameObject> m_yesButton;
    engine::Ref<engine::GameObject> m_noButton;

    // Builds the window under `parent` (the window canvas).
    static PopupDialog& Build(engine::Transform& parent);

    using Dialog::Show;
    // Shows exactly the buttons whose flags are in `buttons`.
    void Show(const std::string& title, const std::string& context, DialogAction buttons,
              ResultCallback resultCallback);
    // The same with the texts of two localization keys.
    void ShowLocalized(const std::string& titleKey, const std::string& contextKey, DialogAction buttons,
                       ResultCallback resultCallback);

    void OnOkClicked() { Result(DialogAction::Ok); }
    void OnCancelClicked() { Result(DialogAction::Cancel); }
    void OnCloseClicked() { Result(DialogAction::Close); }
    void OnYesClicked() { Result(DialogAction::Yes); }
    void OnNoClicked() { Result(DialogAction::No); }

private:
    void Result(DialogAction action);
    // Lines the shown buttons up in one centred row.
    void ArrangeButtons() const;

    ResultCallback m_resultCallback;
};
