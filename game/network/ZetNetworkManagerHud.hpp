#pragma once
// A debug overlay with the network manager's raw start buttons, drawn in the top-left corner by the
// immediate GUI while the component is enabled: host a game, join the manager's default server
// address, or play alone. The manager switches it off when it starts unless told to show it (the
// executable's --network-hud).

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Subscription.hpp"

namespace engine::ui {
class ImmediateGui;
}

namespace Network {

class ZetNetworkManager;

class ZetNetworkManagerHud : public engine::Component {
public:
    // Setting: the manager the buttons start and stop.
    engine::Ref<ZetNetworkManager> m_zetNetworkManager;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGUI(engine::ui::ImmediateGui& gui);

    engine::Subscription m_guiPass;
};

} // namespace Network
