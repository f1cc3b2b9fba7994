#pragma once
// NetworkManager: the component that runs a network game from the game's side. It starts a host (a
// server plus this process's own client), a client toward a server address, or stops them; it
// switches the server's scene for every peer, creates a client's player object from the player
// template at a registered start position when that client asks, and turns the layer's events into
// virtual notifications a game's manager overrides. Player objects are never created automatically:
// the game asks for them.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Subscription.hpp"
#include "engine/net/ENetServer.hpp"
#include "engine/net/NetMessage.hpp"
#include "engine/net/TransportEvent.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ConnectionToClient;
class GameObject;
class Transform;

class NetworkManager : public Component {
public:
    // Settings of the manager object.
    std::string m_playerTemplate;
    // The default server address of StartClient().
    std::string m_networkAddress = "enet://localhost:7777";
    std::string m_bindAddress = "0.0.0.0";
    std::uint16_t m_port = 7777;
    // Counts the host's own client.
    int m_maxConnections = 4;
    // A peer silent for this long is dropped (milliseconds).
    std::uint32_t m_timeoutMs = 10000;
    // Raised whenever peers of different builds could not understand each other.
    std::uint32_t m_protocolVersion = 2;
    // How often what was sent over the network goes out (network ticks a second).
    float m_tickRate = DEFAULT_NETWORK_TICK_RATE;

    static NetworkManager* singleton();

    bool StartHost();
    bool StartClient();
    bool StartClient(std::string_view uri);
    void StopHost();
    void StopClient();
    // The server's scene switch: every client, the host's own included, loads the scene.
    void ServerChangeScene(const std::string& sceneName);

    int maxConnections() const { return m_maxConnections; }
    void setMaxConnections(int maxConnections) { m_maxConnections = maxConnections; }
    int numConnections() const;
    // The scene the server last switched to (on a client: as the server said).
    const std::string& networkSceneName() const;
    // The address clients reach this process's server at, in URI form.
    std::string serverUri() const;
    bool isNetworkActive() const;

    // Places that new player objects are put at, in turn.
    static void RegisterStartPosition(Transform& start);
    static void UnregisterStartPosition(Transform& start);
    Transform* GetStartPosition();

    // Notifications, for a game's manager to override.
    virtual void OnStartServer() {}
    virtual void OnStopServer() {}
    virtual void OnStartClient() {}
    virtual void OnStopClient() {}
    virtual void OnServerConnect(ConnectionToClient& /*connection*/) {}
    virtual void OnServerDisconnect(ConnectionToClient& /*connection*/) {}
    virtual void OnServerReady(ConnectionToClient& /*connection*/) {}
    // Creates the player object for `connection`; the default builds m_playerTemplate at the next
    // start position (or the origin).
    virtual void OnServerAddPlayer(ConnectionToClient& connection);
    virtual void OnServerSceneChanged(const std::string& /*sceneName*/) {}
    virtual void OnClientConnect() {}
    // The link was lost, refused or closed by the server; the reason is on the client.
    virtual void OnClientDisconnect() {}
    virtual void OnClientSceneChanged() {}

    void Awake() override;
    void OnDestroy() override;

private:
    void Subscribe();
    ENetServerSettings ServerSettings() const;

    std::vector<Subscription> m_subscriptions;
    std::size_t m_nextStartPosition = 0;
};

} // namespace engine
