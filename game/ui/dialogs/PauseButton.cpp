/*
 * Opens and closes the pause window from two inputs. A click on the round button goes to
 * `OnPauseClicked`, which only opens; the key is polled in `Update` and works as a toggle. Neither
 * keeps a state of its own: both ask the window whether it is active, and look it up anew through
 * `DialogSystem` on each press.
 */
#include "game/ui/dialogs/PauseButton.hpp"

#include "game/ui/dialogs/ClickHandler.hpp"
#include "game/ui/dialogs/DialogSystem.hpp"
#include "game/ui/dialogs/PauseDialog.hpp"
#include "game/ui/dialogs/UiFactory.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Canvas.hpp"

namespace {

PauseDialog* FindPauseDialog() {
    const DialogSystem* system = DialogSystem::Instance();
    return system != nullptr ? system->GetDialog<PauseDialog>() : nullptr;
}

} // namespace

PauseButton& PauseButton::Build() {
    engine::GameObject& canvas = engine::GameObject::Create("PauseButton");
    canvas.AddComponent<engine::ui::Canvas>().setSortingOrder(SORTING_ORDER);
    auto& pause = canvas.AddComponent<PauseButton>();
    UiFactory::RoundButton(canvas.transform(), "Pause", "ui/icon_pause",
                           UiPlace::At({1.0f, 1.0f}, {104.0f, 104.0f}, {-28.0f, -24.0f}),
                           ClickHandler::Call(pause, &PauseButton::OnPauseClicked));
    return pause;
}

void PauseButton::OnPauseClicked() {
    if (PauseDialog* dialog = FindPauseDialog(); dialog != nullptr && !dialog->IsActive()) {
        dialog->Show();
    }
}

void PauseButton::Update() {
    if (!engine::Input::GetButtonDown("Pause")) {
        return;
    }
    PauseDialog* dialog = FindPauseDialog();
    // With no window the press falls through to `OnPauseClicked`, which looks again and does
    // nothing.
    if (dialog != nullptr && dialog->IsActive()) {
        dialog->OnResumeClicked();
    } else {
        OnPauseClicked();
    }
}
