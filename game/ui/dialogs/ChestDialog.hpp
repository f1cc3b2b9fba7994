#pragma once
// Shows what a chest (or a watched advert) paid: the picture of its kind (coins or a skin part), the
// kind and the reward's name, also written to the run's event record ("ui" "reward"). The game stands
// still while it is open; its continue button closes it and lets the game go on.

#include "game/ui/dialogs/Dialog.hpp"

#include "engine/core/Ref.hpp"

struct RewardItemData;

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

class ChestDialog : public Dialog {
public:
    // Settings.
    engine::Ref<engine::ui::Image> m_container;
    engine::Ref<engine::ui::Text> m_typeText;
    engine::Ref<engine::ui::Text> m_nameText;

    // The picture of each kind of reward (coins, or a part of a skin), for a reward row without a
    // picture of its own.
    static constexpr const char* COIN_ICON = "ui/icon_coin";
    static constexpr const char* SKIN_ICON = "ui/icon_skins";

    // Builds the window under `parent` (the window canvas).
    static ChestDialog& Build(engine::Transform& parent);

    using Dialog::Show;
    void Show(const RewardItemData& reward);
    void OnResumeClicked();

    void OnEnable() override;
};
