#pragma once
// Shows or hides parts of a level by the host's shop purchases: on each new shop list ("ClientOnShopChanged")
// it tells `m_onItemStateActive` whether the host owns the shop item `m_id` and `m_onItemStateInactive`
// the opposite. It applies nothing when created: until the next change the scene's own state stands.

#include "game/core/bus/Messenger.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"

#include <string>

class ShopItemUnlocker final : public engine::Component, public Messenger::Listener {
public:
    // Settings: the shop item, and what shows it (bound by the scene, for example to SetActive).
    std::string m_id;
    engine::Event<bool> m_onItemStateActive;
    engine::Event<bool> m_onItemStateInactive;

    // Handler of "ClientOnShopChanged".
    void OnItemUnlocked();

    const Messenger::HandlerTable& handlerTable() const override;
    void Awake() override;
};
