#pragma once
// NetworkSystem: puts networking into the engine's frame loop. It owns this process's one server and
// one client, services them in the network-receive phase (transport events, then every received
// message, so handlers run before Update) and the network-send phase (changed state, then the
// batched messages go out), tells them when scenes are loaded, and carries the notifications of
// both sides. It adds itself to the running engine the first time it is asked for.

#include "engine/core/EngineSystem.hpp"
#include "engine/core/Event.hpp"
#include "engine/net/NetworkClient.hpp"
#include "engine/net/NetworkNotification.hpp"
#include "engine/net/NetworkServer.hpp"

#include <memory>

namespace engine {

class NetworkSystem final : public EngineSystem {
public:
    NetworkSystem();
    ~NetworkSystem() override;

    // The system of the running engine, added on first use.
    static NetworkSystem& Get();
    // The system if the running engine has one, else nullptr.
    static NetworkSystem* Find();

    NetworkServer& server() { return *m_server; }
    const NetworkServer& server() const { return *m_server; }
    NetworkClient& client() { return *m_client; }
    const NetworkClient& client() const { return *m_client; }

    Event<const NetworkNotification&> notifications;

    void NetworkReceive() override;
    void NetworkSend() override;

private:
    std::unique_ptr<NetworkServer> m_server;
    std::unique_ptr<NetworkClient> m_client;
    Subscription m_sceneLoaded;
};

} // namespace engine
