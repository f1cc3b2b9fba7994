#pragma once
// The question asked before the game quits: quit, or stay.

#include "game/ui/dialogs/Dialog.hpp"

class ExitDialog : public Dialog {
public:
    // Builds the window under `parent` (the window canvas).
    static ExitDialog& Build(engine::Transform& parent);

    void OnExitClicked();
    void OnExitCancel();
};
