/*
 * Starts closing every open window before showing the exit question; in the other order the
 * question would be closed too.
 */
#include "game/ui/dialogs/ButtonQuit.hpp"

#include "game/ui/dialogs/DialogSystem.hpp"
#include "game/ui/dialogs/ExitDialog.hpp"

void ButtonQuit::OnQuitClicked() {
    if (const DialogSystem* system = DialogSystem::Instance()) {
        system->HideAll();
        if (ExitDialog* exit = system->GetDialog<ExitDialog>()) {
            exit->Show();
        }
    }
}
