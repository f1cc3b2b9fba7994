#pragma once
// The client's side of the load protocol in a level scene: the level waits frozen behind the waiting
// overlay from the moment it is built, this client reports it ready when the scene starts, and the
// server's start message unfreezes it.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Subscription.hpp"

class UINetworkWaiter;

namespace Network {
class ZetNetworkManager;
}

class LevelNetworkManager : public engine::Component {
public:
    void NetworkManagerOnOnGameReady();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<UINetworkWaiter> m_networkWaiter;
    engine::Ref<Network::ZetNetworkManager> m_networkManager;
    engine::Subscription m_gameReady;
};
