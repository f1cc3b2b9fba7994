#pragma once
// NetworkClient: this process's view of a network game. It connects to a server over ENet, or to
// the host's own server over a local connection, follows the server's scene switches, knows every
// object the server spawns and keeps it up to date with the replicated state and rpcs the server
// sends. Where those objects and scenes come from is its ClientWorld: copies built here for a
// remote server, the server's own objects on the host, which still receives every message through
// the local connection.

#include "engine/core/Event.hpp"
#include "engine/core/Ref.hpp"
#include "engine/net/ClientWorld.hpp"
#include "engine/net/ENetClient.hpp"
#include "engine/net/LocalConnection.hpp"
#include "engine/net/MessageHandlers.hpp"
#include "engine/net/NetworkNotification.hpp"
#include "engine/net/PeerErrorLog.hpp"
#include "engine/net/ServerUri.hpp"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class NetworkIdentity;
class NetworkSystem;
class Scene;
struct ChangeOwnerMessage;
struct EntityStateMessage;
struct ObjectDestroyMessage;
struct RemoteCallInfo;
struct SceneMessage;
struct SpawnMessage;

class NetworkClient {
public:
    explicit NetworkClient(NetworkSystem& system);
    ~NetworkClient();

    static bool active();
    static NetworkClient& Get();
    // The client when one is active, else nullptr; never creates the networking system.
    static NetworkClient* activeInstance();

    // Starts connecting; false (logged) when the address cannot be used.
    bool Connect(const ServerUri& server, const ENetClientSettings& settings);
    // The host's own client: the client end of a local link to this process's server.
    void ConnectLocal(std::unique_ptr<LocalConnection> connection);
    // Leaves the game: copies of run-time objects are destroyed, copies of scene objects stay.
    void Disconnect();

    // Connecting or connected.
    bool isActive() const { return m_world != nullptr; }
    // Accepted by the server.
    bool isConnected() const { return m_connected; }
    bool isReady() const { return m_ready; }
    // The host's own client, whose objects are the server's.
    bool sharesServerObjects() const { return m_world != nullptr && !m_world->hasOwnCopies(); }
    NetworkConnection* connection() const { return m_connection.get(); }
    // The scene the server last switched to.
    const std::string& sceneName() const { return m_sceneName; }
    DisconnectReason lastDisconnectReason() const { return m_lastReason; }

    template <NetMessage T>
    void RegisterHandler(std::function<void(NetworkConnection&, const T&)> handler,
                         bool requireAuthentication = true) {
        m_handlers.Register<T>(std::move(handler), requireAuthentication);
    }
    template <NetMessage T> void UnregisterHandler() { m_handlers.Unregister<T>(); }
    // The dispatcher that received packets go through.
    const MessageHandlers<NetworkConnection>& handlers() const { return m_handlers; }
    template <NetMessage T> bool Send(const T& message, NetChannel channel = NetChannel::Reliable) {
        if (!m_connected) {
            return false;
        }
        m_connection->Send(message, channel);
        return true;
    }
    bool SendCall(const NetCall& call, NetChannel channel) {
        if (!m_connected) {
            return false;
        }
        m_connection->SendCall(call, channel);
        return true;
    }

    // Tells the server this client has its scene and wants the scene's objects.
    bool Ready();
    // Asks the server to create this client's player object; the client must be ready.
    bool AddPlayer();
    NetworkIdentity* localPlayer() const { return m_localPlayer.get(); }
    NetworkIdentity* FindSpawned(std::uint32_t netId) const;
    const std::map<std::uint32_t, Ref<NetworkIdentity>>& spawned() const { return m_spawned; }

    // Raised once the server has accepted this client and its scene is loaded.
    Event<> connected;
    // Raised when the link is lost, refused or closed by the server; not for Disconnect().
    Event<DisconnectReason> disconnected;
    // Raised after a scene switch of the server has been loaded here; the client is ready again.
    Event<const std::string&> sceneChanged;

    // Frame phases and scene notifications, called by the networking system and the server.
    void Receive();
    void Send();
    void OnSceneLoaded(Scene& scene);
    void OnIdentityDestroyed(NetworkIdentity& identity);
    // A remote call from the server, as the link hands it over: rpcs run, on the timeline of their
    // object where it has one; anything else is refused with an error line.
    void ReceiveCall(const NetCall& call);

private:
    void RegisterInternalHandlers();
    struct DeferredCall {
        // Local real time at which the call runs.
        double due;
        NetCall call;
    };

    void Start(std::unique_ptr<ClientWorld> world);
    void Attach(std::unique_ptr<NetworkConnection> connection);
    void RunDueCalls(double now);
    // Runs at once what waits for the object's timeline.
    void RunDeferredCalls(std::uint32_t netId);
    void RunCalls(const std::vector<NetCall>& calls);
    void RunRpc(const NetCall& call, const RemoteCallInfo& info);
    void RejectFromServer(const NetworkConnection& connection, const std::string& why);
    // An error line about what the server sent, a few a second.
    void ServerError(const std::string& line);
    void HandleDisconnect(DisconnectReason reason);
    void Clear();
    void OnScene(const SceneMessage& message);
    void FinishSceneLoad(Scene& scene);
    void OnSpawn(const SpawnMessage& message);
    void OnDestroyObject(const ObjectDestroyMessage& message);
    void OnChangeOwner(const ChangeOwnerMessage& message);
    void OnState(const EntityStateMessage& message);
    void SetOwnership(NetworkIdentity& identity, bool isOwner, bool isLocalPlayer);
    void Notify(NetworkNotification::Kind kind, std::uint32_t netId, std::string text);

    NetworkSystem& m_system;
    ENetClient m_transport;
    // Error lines about what the server sends, a few a second.
    PeerErrorLog m_serverErrors{"the server"};
    MessageHandlers<NetworkConnection> m_handlers{
        [this](NetworkConnection& connection, const std::string& why) { RejectFromServer(connection, why); }};
    // Set from Connect or ConnectLocal until the client stops.
    std::unique_ptr<ClientWorld> m_world;
    std::unique_ptr<NetworkConnection> m_connection;
    // Links of connections that ended, kept until the next network-receive phase: one may have ended
    // inside one of its own deliveries.
    std::vector<std::unique_ptr<NetworkConnection>> m_departed;
    double m_timeoutSeconds = 10.0;
    // Rpcs waiting for their moment on their object's timeline, by net id, in arrival order.
    std::map<std::uint32_t, std::deque<DeferredCall>> m_deferred;
    bool m_connected = false;
    bool m_ready = false;
    // Scene being loaded for the server; the connect notification waits for it after a welcome.
    std::string m_pendingScene;
    bool m_pendingWelcome = false;
    std::string m_sceneName;
    DisconnectReason m_lastReason = DisconnectReason::Closed;
    std::map<std::uint32_t, Ref<NetworkIdentity>> m_spawned;
    Ref<NetworkIdentity> m_localPlayer;
    std::vector<TransportEvent> m_events;
};

} // namespace engine
