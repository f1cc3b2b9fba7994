/*
 * Keeps a text equal to the saved coin balance: Awake registers on the bus, finds the text and
 * then calls the handler by hand, so the first balance shows without waiting for an event.
 */
#include "game/ui/hud/CoinUpdater.hpp"

#include "engine/ui/Text.hpp"
#include "game/core/data/Context.hpp"
#include "game/core/utils/ComponentExtensions.hpp"

#include <string>

void CoinUpdater::Awake() {
    Messenger::RegisterAll(this);
    m_text = ComponentExtensions::GetRequiredComponent<engine::ui::Text>(*this);
    OnCoinValueChanged();
}

const Messenger::HandlerTable& CoinUpdater::handlerTable() const {
    static const Messenger::HandlerTable table{
        {Events::OnCoinValueChanged, &CoinUpdater::OnCoinValueChanged},
    };
    return table;
}

void CoinUpdater::OnCoinValueChanged() {
    if (engine::ui::Text* const text = m_text.get()) {
        text->setText(std::to_string(Context::Data().Main().m_coins));
    }
}
