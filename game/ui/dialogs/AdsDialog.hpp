#pragma once
// The free-coins offer: the coins a watched advert pays (the reward catalogue's `m_rewardId` row) and
// a button to watch it. No advert provider is built into the game yet, so the button closes the
// offer and says that no advert is available.

#include "game/ui/dialogs/Dialog.hpp"

#include "engine/core/Ref.hpp"

#include <string>

namespace engine::ui {
class Text;
}

class AdsDialog : public Dialog {
public:
    // Settings.
    engine::Ref<engine::ui::Text> m_videoPriceText;
    std::string m_rewardId = "coin_25";

    // Builds the window under `parent` (the window canvas).
    static AdsDialog& Build(engine::Transform& parent);

    void ShowAdsClicked();

    void Start() override;
};
