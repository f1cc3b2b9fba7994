#pragma once
// The HUD of a level: the coins picked up in this level (not the saved balance), the help button,
// shown exactly while a rewarded advert is ready, and the pointer to the exit. The pause control is
// `PauseButton`, the touch controls are the HUD module's.
//
// The exit pointer is revealed by bought help. The game has no advert provider yet, so help can never
// be bought; until it can, `m_showExitAtStart` shows the pointer from the start of the level.

#include "game/core/bus/Messenger.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace engine::ui {
class Text;
}

class SceneUI final : public engine::Component, public Messenger::Listener {
public:
    // Over the touch controls, with the pause button, under the windows.
    static constexpr int SORTING_ORDER = 150;

    // Settings.
    engine::Ref<engine::GameObject> m_exitIcon;
    engine::Ref<engine::GameObject> m_helpButton;
    engine::Ref<engine::ui::Text> m_currencyText;
    bool m_showExitAtStart = true;

    // A canvas of its own with the HUD, in the active scene.
    static SceneUI& Build();

    int CurrencyCount() const { return m_currencyCount; }

    void OnHelpClicked();
    void OnHelpActivated();
    void ClientOnCoinCollected();

    void Awake() override;
    void Update() override;
    const Messenger::HandlerTable& handlerTable() const override;

private:
    void ShowCurrency();

    int m_currencyCount = 0;
    // The help button follows the advert's readiness until help is bought.
    bool m_checkAdverts = true;
};
