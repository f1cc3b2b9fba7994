#include "engine/net/NetworkClient.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/net/HostClientWorld.hpp"
#include "engine/net/NetworkBehaviour.hpp"
#include "engine/net/NetworkIdentity.hpp"
#include "engine/net/NetworkMessages.hpp"
#include "engine/net/NetworkServer.hpp"
#include "engine/net/NetworkSystem.hpp"
#include "engine/net/RemoteClientWorld.hpp"
#include "engine/net/RemoteConnection.hpp"

namespace engine {

using Kind = NetworkNotification::Kind;

NetworkClient::NetworkClient(NetworkSystem& system) : m_system(system) {}

NetworkClient::~NetworkClient() {
    Disconnect();
}

bool NetworkClient::active() {
    return activeInstance() != nullptr;
}

NetworkClient* NetworkClient::activeInstance() {
    NetworkSystem* system = NetworkSystem::Find();
    return system != nullptr && system->client().isActive() ? &system->client() : nullptr;
}

NetworkClient& NetworkClient::Get() {
    return NetworkSystem::Get().client();
}

bool NetworkClient::Connect(const ServerUri& server, const ENetClientSettings& settings) {
    Disconnect();
    if (!m_transport.Connect(server.host, server.port, settings)) {
        Log::Error("Client could not connect to " + server.ToString() + ": " + m_transport.lastError());
        return false;
    }
    Start(std::make_unique<RemoteClientWorld>());
    return true;
}

void NetworkClient::ConnectLocal(std::unique_ptr<LocalConnection> connection) {
    Disconnect();
    m_connection = std::move(connection);
    Start(std::make_unique<HostClientWorld>(m_system.server()));
}

void NetworkClient::Start(std::unique_ptr<ClientWorld> world) {
    m_world = std::move(world);
    RegisterInternalHandlers();
}

void NetworkClient::RegisterInternalHandlers() {
    m_handlers.Clear();
    m_handlers.Register<SceneMessage>([this](NetworkConnection&, const SceneMessage& m) { OnScene(m); },
                                      false);
    m_handlers.Register<SpawnMessage>([this](NetworkConnection&, const SpawnMessage& m) { OnSpawn(m); });
    m_handlers.Register<ObjectDestroyMessage>(
        [this](NetworkConnection&, const ObjectDestroyMessage& m) { OnDestroyObject(m); });
    m_handlers.Register<ChangeOwnerMessage>(
        [this](NetworkConnection&, const ChangeOwnerMessage& m) { OnChangeOwner(m); });
    m_handlers.Register<EntityStateMessage>(
        [this](NetworkConnection&, const EntityStateMessage& m) { OnState(m); });
    m_handlers.Register<RpcMessage>([this](NetworkConnection&, const RpcMessage& m) { OnRpc(m); });
    m_handlers.Register<CommandMessage>([](NetworkConnection&, const CommandMessage& message) {
        const RemoteCallInfo* call = RemoteCallRegistry::Find(message.functionHash);
        Log::Error("Command " + (call != nullptr ? call->callName : std::to_string(message.functionHash)) +
                   " called on client.");
    });
}

void NetworkClient::Disconnect() {
    if (!isActive()) {
        return;
    }
    if (m_connection) {
        m_connection->Flush();
        m_connection->Disconnect(DisconnectReason::Closed);
    }
    m_transport.Disconnect();
    Clear();
}

void NetworkClient::Clear() {
    const auto spawned = std::exchange(m_spawned, {});
    for (const auto& [netId, ref] : spawned) {
        NetworkIdentity* identity = ref.get();
        if (identity == nullptr) {
            continue;
        }
        identity->ForEachBehaviour([](NetworkBehaviour& behaviour) { behaviour.OnStopClient(); });
        identity->m_isClient = false;
        identity->m_isOwned = false;
        identity->m_isLocalPlayer = false;
        m_world->Release(*identity);
    }
    m_localPlayer = nullptr;
    m_connection.reset();
    m_world.reset();
    m_connected = false;
    m_ready = false;
    m_pendingScene.clear();
    m_pendingWelcome = false;
    m_sceneName.clear();
    m_handlers.Clear();
}

void NetworkClient::Receive() {
    ReceiveQueued();
    m_events.clear();
    m_transport.Service(m_events);
    for (TransportEvent& event : m_events) {
        switch (event.type) {
        case TransportEvent::Type::Connected:
            m_connection = std::make_unique<RemoteConnection>(m_transport);
            break;
        case TransportEvent::Type::Disconnected:
            HandleDisconnect(event.reason);
            return;
        case TransportEvent::Type::Data:
            if (m_connection) {
                m_handlers.DispatchPacket(*m_connection, event.data);
            }
            break;
        }
    }
}

void NetworkClient::ReceiveQueued() {
    NetworkConnection* const connection = m_connection.get();
    if (connection == nullptr) {
        return;
    }
    connection->DeliverQueued([this, connection](std::span<const std::uint8_t> packet) {
        m_handlers.DispatchPacket(*connection, packet);
        return m_connection.get() == connection;
    });
    if (m_connection.get() == connection && connection->isPeerClosed()) {
        HandleDisconnect(DisconnectReason::Closed);
    }
}

void NetworkClient::HandleDisconnect(DisconnectReason reason) {
    const bool wasAccepted = m_connected;
    m_lastReason = reason;
    Clear();
    const std::string text(DisconnectReasonText(reason));
    if (!wasAccepted &&
        (reason == DisconnectReason::ServerFull || reason == DisconnectReason::VersionMismatch)) {
        Log::Warning("Client refused by the server: " + text);
        Notify(Kind::ClientRefused, 0, text);
    }
    Notify(Kind::ClientDisconnected, 0, text);
    disconnected.Invoke(reason);
}

void NetworkClient::Send() {
    if (m_connection) {
        m_connection->Flush();
    }
    m_transport.Flush();
}

bool NetworkClient::Ready() {
    if (!m_connected) {
        Log::Error("Ready() called on a client that is not connected");
        return false;
    }
    if (!m_ready) {
        m_ready = true;
        m_connection->Send(ReadyMessage{});
    }
    return true;
}

bool NetworkClient::AddPlayer() {
    if (!m_connected || !m_ready) {
        Log::Error("AddPlayer() needs a connected and ready client");
        return false;
    }
    if (m_localPlayer) {
        Log::Warning("AddPlayer() ignored: this client already has a player object");
        return false;
    }
    m_connection->Send(AddPlayerMessage{});
    return true;
}

NetworkIdentity* NetworkClient::FindSpawned(std::uint32_t netId) const {
    const auto found = m_spawned.find(netId);
    return found == m_spawned.end() ? nullptr : found->second.get();
}

void NetworkClient::ExpectSceneFromLocalServer(const std::string& sceneName) {
    if (sharesServerObjects() && m_connected) {
        m_ready = false;
        m_pendingScene = sceneName;
    }
}

void NetworkClient::OnScene(const SceneMessage& message) {
    if (message.welcome) {
        m_connection->setAuthenticated(true);
        m_connected = true;
        m_pendingWelcome = true;
    } else if (!m_connected) {
        return;
    }
    m_sceneName = message.sceneName;
    switch (m_world->EnterScene(message.sceneName, message.welcome)) {
    case ClientWorld::SceneStep::Wait:
        m_ready = false;
        m_pendingScene = message.sceneName;
        break;
    case ClientWorld::SceneStep::Finish:
        m_ready = false;
        FinishSceneLoad(Engine::Get().scenes().activeScene());
        break;
    case ClientWorld::SceneStep::Ignore:
        break;
    }
}

void NetworkClient::OnSceneLoaded(Scene& scene) {
    if (!m_pendingScene.empty() && scene.name() == m_pendingScene) {
        FinishSceneLoad(scene);
    }
}

void NetworkClient::FinishSceneLoad(Scene& scene) {
    m_pendingScene.clear();
    m_world->TakeOverScene(scene);
    Ready();
    if (std::exchange(m_pendingWelcome, false)) {
        Notify(Kind::ClientConnected, 0, m_sceneName);
        connected.Invoke();
    } else {
        Notify(Kind::ClientSceneReady, 0, m_sceneName);
        sceneChanged.Invoke(m_sceneName);
    }
}

void NetworkClient::OnSpawn(const SpawnMessage& message) {
    if (NetworkIdentity* existing = FindSpawned(message.netId)) {
        if (!m_world->ApplyState(*existing, message.payload, true)) {
            Log::Error("Spawn of object " + std::to_string(message.netId) + " carried malformed state");
        }
        SetOwnership(*existing, message.isOwner, message.isLocalPlayer);
        return;
    }
    NetworkIdentity* identity = m_world->Spawn(message);
    if (identity == nullptr) {
        return;
    }
    identity->m_isClient = true;
    m_spawned[message.netId] = identity;
    identity->ForEachBehaviour([](NetworkBehaviour& behaviour) { behaviour.OnStartClient(); });
    SetOwnership(*identity, message.isOwner, message.isLocalPlayer);
    Notify(Kind::Spawned, message.netId, message.templateName);
}

void NetworkClient::SetOwnership(NetworkIdentity& identity, bool isOwner, bool isLocalPlayer) {
    const bool wasOwned = std::exchange(identity.m_isOwned, isOwner);
    if (isLocalPlayer != identity.m_isLocalPlayer) {
        identity.m_isLocalPlayer = isLocalPlayer;
        m_localPlayer = isLocalPlayer ? &identity : nullptr;
        identity.ForEachBehaviour([isLocalPlayer](NetworkBehaviour& behaviour) {
            isLocalPlayer ? behaviour.OnStartLocalPlayer() : behaviour.OnStopLocalPlayer();
        });
    }
    if (isOwner != wasOwned) {
        identity.ForEachBehaviour([isOwner](NetworkBehaviour& behaviour) {
            isOwner ? behaviour.OnStartAuthority() : behaviour.OnStopAuthority();
        });
    }
}

void NetworkClient::OnDestroyObject(const ObjectDestroyMessage& message) {
    if (!m_world->hasOwnCopies()) {
        // The host's server destroys the shared object itself; the client side stops with it.
        return;
    }
    NetworkIdentity* identity = FindSpawned(message.netId);
    if (identity == nullptr) {
        Log::Error("Destroy of unknown object " + std::to_string(message.netId) + " ignored");
        return;
    }
    Notify(Kind::Destroyed, message.netId, identity->templateName());
    OnIdentityDestroyed(*identity);
    engine::Destroy(identity->gameObject());
}

void NetworkClient::OnIdentityDestroyed(NetworkIdentity& identity) {
    const auto found = m_spawned.find(identity.m_netId);
    if (found == m_spawned.end() || found->second.get() != &identity) {
        return;
    }
    m_spawned.erase(found);
    if (m_localPlayer == &identity) {
        m_localPlayer = nullptr;
    }
    identity.ForEachBehaviour([](NetworkBehaviour& behaviour) { behaviour.OnStopClient(); });
    identity.m_isClient = false;
}

void NetworkClient::OnChangeOwner(const ChangeOwnerMessage& message) {
    NetworkIdentity* identity = FindSpawned(message.netId);
    if (identity == nullptr) {
        Log::Error("Ownership change for unknown object " + std::to_string(message.netId) + " ignored");
        return;
    }
    SetOwnership(*identity, message.isOwner, message.isLocalPlayer);
}

void NetworkClient::OnState(const EntityStateMessage& message) {
    NetworkIdentity* identity = FindSpawned(message.netId);
    if (identity == nullptr) {
        // The host's client shares the server's objects, which may be gone before the queued state
        // arrives a frame later.
        if (m_world->hasOwnCopies()) {
            Log::Error("State for unknown object " + std::to_string(message.netId) + " ignored");
        }
        return;
    }
    if (!m_world->ApplyState(*identity, message.payload, false)) {
        Log::Error("Malformed state for object " + std::to_string(message.netId) + " ignored");
    }
}

void NetworkClient::OnRpc(const RpcMessage& message) {
    const RemoteCallInfo* call = RemoteCallRegistry::Find(message.functionHash);
    if (call == nullptr) {
        Log::Error("RPC with unknown hash " + std::to_string(message.functionHash) + " ignored");
        return;
    }
    NetworkIdentity* identity = FindSpawned(message.netId);
    if (identity == nullptr || message.componentIndex >= identity->behaviours().size()) {
        Log::Error("RPC " + call->callName + " for unknown object " + std::to_string(message.netId) +
                   " ignored");
        return;
    }
    NetReader arguments(message.arguments);
    if (!identity->behaviours()[message.componentIndex]->InvokeRpc(*call, arguments)) {
        Log::Error("RPC " + call->callName + " ignored: malformed arguments or wrong component");
    }
}

void NetworkClient::Notify(Kind kind, std::uint32_t netId, std::string text) {
    m_system.notifications.Invoke(NetworkNotification{kind, "client", 0, netId, std::move(text)});
}

} // namespace engine
