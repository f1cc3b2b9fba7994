#pragma once
// Shows the saved coin balance in the text on its object: when created and again whenever the balance
// changes (the bus event `OnCoinValueChanged`).

#include "game/core/bus/Messenger.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace engine::ui {
class Text;
}

class CoinUpdater final : public engine::Component, public Messenger::Listener {
public:
    void OnCoinValueChanged();

    void Awake() override;
    const Messenger::HandlerTable& handlerTable() const override;

private:
    engine::Ref<engine::ui::Text> m_text;
};
