#pragma once
// NetworkSystem: puts networking into the engine's frame loop. It owns this process's one server and
// one client, services them in the network-receive phase (transport events, then every received
// message, so handlers run before Update) and the network-send phase (changed state, then what was
// sent over the network since the last network tick goes out, at the tick rate), tells them when
// scenes are loaded, and carries the notifications of both sides. The host's link to its own client
// is delivered at every phase, so the host's client sees the host's calls within the frame they were
// made. It adds itself to the running engine the first time it is asked for.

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

    // How often what was sent over the network goes out (per second of real time).
    float tickRate() const { return m_tickRate; }
    void setTickRate(float ticksPerSecond);
    // This frame ends with a network tick; decided as the frame's network phase begins.
    bool isTickDue() const { return m_tickDue; }

    // Hands the host's own client and server what they sent each other.
    void DeliverLocal();

    Event<const NetworkNotification&> notifications;

    void BeginFrame() override;
    void FixedStep() override;
    void NetworkReceive() override;
    void AfterUpdate() override;
    void NetworkSend() override;
    void EndFrame() override;

private:
    std::unique_ptr<NetworkServer> m_server;
    std::unique_ptr<NetworkClient> m_client;
    Subscription m_sceneLoaded;
    float m_tickRate = DEFAULT_NETWORK_TICK_RATE;
    double m_nextTick = 0.0;
    bool m_tickDue = false;
};

} // namespace engine
