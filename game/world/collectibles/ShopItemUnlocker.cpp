/*
 * Turns each shop change into two opposite signals, reading the current shop from the network
 * context because the handler receives no list.
 */
#include "game/world/collectibles/ShopItemUnlocker.hpp"

#include "game/network/ZetNetworkContext.hpp"

const Messenger::HandlerTable& ShopItemUnlocker::handlerTable() const {
    static const Messenger::HandlerTable table{{Events::ClientOnShopChanged, &ShopItemUnlocker::OnItemUnlocked}};
    return table;
}

void ShopItemUnlocker::Awake() {
    Messenger::RegisterAll(this);
}

void ShopItemUnlocker::OnItemUnlocked() {
    const Network::ZetNetworkContext* context = Network::ZetNetworkContext::Instance();
    // With no context or no shop list, the item counts as not owned.
    const std::optional<UnlockedShop> shop = context != nullptr ? context->CurrentShop() : std::nullopt;
    const bool owned = shop && shop->ContainsItem(m_id);
    m_onItemStateActive.Invoke(owned);
    m_onItemStateInactive.Invoke(!owned);
}
