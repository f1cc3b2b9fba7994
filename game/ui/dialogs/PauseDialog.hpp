#pragma once
// The pause window of a level: resume, or leave for home. It pauses the level's sounds but not the
// game, since the other player keeps playing.

#include "game/ui/dialogs/Dialog.hpp"

class PauseDialog : public Dialog {
public:
    // Builds the window under `parent` (the window canvas).
    static PauseDialog& Build(engine::Transform& parent);

    void OnResumeClicked();
    void OnHomeClicked();

    void OnEnable() override;
};
