#pragma once
// NetworkClient: this process's view of a network game. It connects to a server over ENet, or to
// the host's own server over a local connection, follows the server's scene switches, builds a copy
// of every object the server spawns (from the object's template) and keeps it up to date with the
// replicated state and rpcs the server sends. On the host it shares the server's objects instead of
// copying them, but still receives every message through the local connection.

#include "engine/core/Event.hpp"
#include "engine/core/Ref.hpp"
#include "engine/net/ENetClient.hpp"
#include "engine/net/LocalConnection.hpp"
#include "engine/net/MessageHandlers.hpp"
#include "engine/net/NetworkNotification.hpp"
#include "engine/net/ServerUri.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace engine {

class NetworkIdentity;
class NetworkSystem;
class Scene;
struct ChangeOwnerMessage;
struct EntityStateMessage;
struct ObjectDestroyMessage;
struct RpcMessage;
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
    bool isActive() const { return m_connection != nullptr || m_transport.isActive(); }
    // Accepted by the server.
    bool isConnected() const { return m_connected; }
    bool isReady() const { return m_ready; }
    bool isLocal() const { return m_local; }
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
    const MessageHandlers& handlers() const { return m_handlers; }
    template <NetMessage T> bool Send(const T& message, NetChannel channel = NetChannel::Reliable) {
        if (!m_connected) {
            return false;
        }
        m_connection->Send(message, channel);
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
    void ExpectSceneFromLocalServer(const std::string& sceneName);

private:
    void RegisterInternalHandlers();
    void HandleDisconnect(DisconnectReason reason);
    void Clear();
    void OnScene(const SceneMessage& message);
    // `scene` is none for the host's client, which shares the server's scene.
    void FinishSceneLoad(Scene* scene);
    void OnSpawn(const SpawnMessage& message);
    NetworkIdentity* BuildCopy(const SpawnMessage& message);
    void OnDestroyObject(const ObjectDestroyMessage& message);
    void OnChangeOwner(const ChangeOwnerMessage& message);
    void OnState(const EntityStateMessage& message);
    void OnRpc(const RpcMessage& message);
    void SetOwnership(NetworkIdentity& identity, bool isOwner, bool isLocalPlayer);
    // Destroys the networked objects the scene was built with; the server's copies replace them.
    void HandOverSceneObjects(Scene& scene);
    void Notify(NetworkNotification::Kind kind, std::uint32_t netId, std::string text);

    NetworkSystem& m_system;
    ENetClient m_transport;
    MessageHandlers m_handlers{"Client"};
    std::unique_ptr<NetworkConnection> m_connection;
    bool m_local = false;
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
