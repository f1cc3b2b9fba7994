#pragma once
// NetworkServer: the authoritative side of a network game. It listens for clients over ENet (and
// takes the host's own client over a local connection), gives every accepted connection the scene it
// is in, spawns networked objects and sends them to every ready client, sends their changed state
// at every network tick, and runs the commands clients send for objects they own. Everything a client sends
// is checked: unknown objects, unknown calls and calls on objects the sender does not own are
// dropped with an error line, and the server goes on serving everyone else.

#include "engine/core/Event.hpp"
#include "engine/core/Ref.hpp"
#include "engine/net/ConnectionToClient.hpp"
#include "engine/net/ENetServer.hpp"
#include "engine/net/LocalConnection.hpp"
#include "engine/net/MessageHandlers.hpp"
#include "engine/net/NetworkNotification.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class NetworkIdentity;
class NetworkSystem;
class Scene;
struct RemoteCallInfo;

class NetworkServer {
public:
    explicit NetworkServer(NetworkSystem& system);
    ~NetworkServer();

    // Whether this process runs an active server; never creates the networking system.
    static bool active();
    static NetworkServer& Get();

    // Starts listening. `maxConnections` counts the host's own client when `withLocalClient` is set.
    bool Listen(const ENetServerSettings& settings, bool withLocalClient);
    // Stops: clients are told, run-time objects destroyed, scene objects handed back to their scene.
    void Shutdown();
    bool isActive() const { return m_active; }
    std::uint16_t port() const { return m_transport.port(); }
    int maxConnections() const { return m_maxConnections; }

    // The host's own client joins through this end of a local link.
    void AddLocalConnection(std::unique_ptr<LocalConnection> connection);
    // The server's record of every connected client, by connection id.
    const std::map<std::uint32_t, std::unique_ptr<ConnectionToClient>>& connections() const {
        return m_connections;
    }
    int connectionCount() const { return static_cast<int>(m_connections.size()); }
    ConnectionToClient* FindConnection(std::uint32_t connectionId) const;

    template <NetMessage T>
    void RegisterHandler(std::function<void(ConnectionToClient&, const T&)> handler,
                         bool requireAuthentication = true) {
        m_handlers.Register<T>(std::move(handler), requireAuthentication);
    }
    template <NetMessage T> void UnregisterHandler() { m_handlers.Unregister<T>(); }
    // The dispatcher that received packets go through.
    const MessageHandlers<ConnectionToClient>& handlers() const { return m_handlers; }
    // Typed message to every connection (or only the ready ones).
    template <NetMessage T>
    void SendToAll(const T& message, NetChannel channel = NetChannel::Reliable, bool onlyReady = false) {
        for (const auto& [id, connection] : m_connections) {
            if (!onlyReady || connection->isReady()) {
                connection->Send(message, channel);
            }
        }
    }
    // An rpc to every ready client that has the object, except `exclude`.
    void SendToObservers(const NetworkIdentity& identity, const NetCall& call, NetChannel channel,
                         const ConnectionToClient* exclude);
    // A remote call from `connection`, as its link hands it over: commands run, anything else is
    // refused with an error line.
    void ReceiveCall(ConnectionToClient& connection, const NetCall& call);

    // Makes the object networked on every peer, owned by `owner` when given.
    bool Spawn(GameObject& object, ConnectionToClient* owner = nullptr);
    // Destroys the object here and on every peer.
    void Destroy(GameObject& object);
    // Hands the networked objects of a freshly built scene over for replication.
    void SpawnSceneObjects(Scene& scene);
    // Spawns `player` as the player object of `connection`; fails if it already has a live one.
    bool AddPlayerForConnection(ConnectionToClient& connection, GameObject& player);
    NetworkIdentity* FindSpawned(std::uint32_t netId) const;
    const std::map<std::uint32_t, Ref<NetworkIdentity>>& spawned() const { return m_spawned; }

    // Every client, the host's own included, loads `sceneName` and reports ready when it has.
    void ChangeScene(const std::string& sceneName);
    const std::string& sceneName() const { return m_sceneName; }
    void SetClientReady(ConnectionToClient& connection);

    Event<ConnectionToClient&> clientConnected;
    Event<ConnectionToClient&> clientDisconnected;
    Event<ConnectionToClient&> clientReady;
    Event<ConnectionToClient&> addPlayerRequested;

    // Frame phases, called by the networking system.
    void Receive();
    void Send();
    void OnSceneLoaded(Scene& scene);
    void OnIdentityDestroyed(NetworkIdentity& identity);

private:
    void RegisterInternalHandlers();
    void Accept(std::unique_ptr<NetworkConnection> link);
    void CloseFinishedLinks();
    void HandleDisconnect(std::uint32_t connectionId, DisconnectReason reason);
    void SendChangedState();
    void SendSpawn(ConnectionToClient& connection, NetworkIdentity& identity);
    // Forgets a spawned object and sends its destruction to the clients that have it.
    void Unspawn(NetworkIdentity& identity);
    void OnCommand(ConnectionToClient& connection, const NetCall& call, const RemoteCallInfo& info);
    void OnAddPlayer(ConnectionToClient& connection);
    void Notify(NetworkNotification::Kind kind, std::uint32_t connectionId, std::uint32_t netId,
                std::string text);

    NetworkSystem& m_system;
    ENetServer m_transport;
    MessageHandlers<ConnectionToClient> m_handlers{
        [](ConnectionToClient& connection, const std::string& why) { connection.RejectMessage(why); }};
    bool m_active = false;
    int m_maxConnections = 0;
    // How long a client's reliable data may wait for its acknowledgement (seconds).
    double m_timeoutSeconds = 10.0;
    std::map<std::uint32_t, std::unique_ptr<ConnectionToClient>> m_connections;
    // Records of clients that left, kept until the next network-receive phase: a handler running for
    // one of them may have ended it.
    std::vector<std::unique_ptr<ConnectionToClient>> m_departed;
    std::map<std::uint32_t, Ref<NetworkIdentity>> m_spawned;
    std::uint32_t m_nextNetId = 1;
    std::string m_sceneName;
    std::vector<TransportEvent> m_events;
};

} // namespace engine
