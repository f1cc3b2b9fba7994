#pragma once
// Offers the way to the exit in exchange for a rewarded advert; the game stands still while it is
// open. No advert provider is built into the game yet, so no advert is ever ready: the offer then
// says so and closes without a reward.

#include "game/ui/dialogs/Dialog.hpp"

class HelpDialog : public Dialog {
public:
    // Said when the player accepts an offer and no advert is there to show.
    static constexpr const char* NO_ADVERT_KEY = "ui.dialog.ads.none";

    // Builds the window under `parent` (the window canvas).
    static HelpDialog& Build(engine::Transform& parent);

    // A rewarded advert is ready, so the help can be offered.
    static bool IsHelpReady();

    void OnPositiveClicked();
    void OnNegativeClicked();

    void OnEnable() override;
};
