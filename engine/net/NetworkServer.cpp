#include "engine/net/NetworkServer.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/net/NetworkBehaviour.hpp"
#include "engine/net/NetworkIdentity.hpp"
#include "engine/net/NetworkMessages.hpp"
#include "engine/net/NetworkSystem.hpp"
#include "engine/net/RemoteConnection.hpp"

namespace engine {

using Kind = NetworkNotification::Kind;

NetworkServer::NetworkServer(NetworkSystem& system) : m_system(system) {}

NetworkServer::~NetworkServer() {
    Shutdown();
}

bool NetworkServer::active() {
    const NetworkSystem* system = NetworkSystem::Find();
    return system != nullptr && system->server().isActive();
}

NetworkServer& NetworkServer::Get() {
    return NetworkSystem::Get().server();
}

bool NetworkServer::Listen(const ENetServerSettings& settings, bool withLocalClient) {
    Shutdown();
    ENetServerSettings remote = settings;
    remote.maxConnections = std::max(0, settings.maxConnections - (withLocalClient ? 1 : 0));
    // A host that admits nobody but its own client (offline play) opens no socket at all.
    const bool listens = remote.maxConnections > 0;
    if (listens && !m_transport.Start(remote)) {
        Log::Error("Server could not start: " + m_transport.LastError());
        return false;
    }
    m_active = true;
    m_maxConnections = settings.maxConnections;
    m_sceneName = Engine::Get().scenes().activeScene().name();
    RegisterInternalHandlers();
    Notify(Kind::ServerStarted, 0, 0, listens ? std::to_string(m_transport.Port()) : std::string("offline"));
    SpawnSceneObjects(Engine::Get().scenes().activeScene());
    return true;
}

void NetworkServer::RegisterInternalHandlers() {
    m_handlers.Clear();
    m_handlers.Register<ReadyMessage>(
        [this](NetworkConnection& c, const ReadyMessage&) { SetClientReady(c); });
    m_handlers.Register<AddPlayerMessage>(
        [this](NetworkConnection& c, const AddPlayerMessage&) { OnAddPlayer(c); });
    m_handlers.Register<CommandMessage>(
        [this](NetworkConnection& c, const CommandMessage& m) { OnCommand(c, m); });
    m_handlers.Register<RpcMessage>([](NetworkConnection&, const RpcMessage& message) {
        const RemoteCallInfo* call = RemoteCallRegistry::Find(message.functionHash);
        Log::Error("RPC " + (call != nullptr ? call->callName : std::to_string(message.functionHash)) +
                   " called on server.");
    });
}

void NetworkServer::Shutdown() {
    if (!m_active) {
        return;
    }
    m_active = false;
    // Scene objects stay in their scene, unspawned, so the next server can hand them over again.
    const auto spawned = std::exchange(m_spawned, {});
    for (const auto& [netId, ref] : spawned) {
        NetworkIdentity* identity = ref.get();
        if (identity == nullptr) {
            continue;
        }
        identity->ForEachBehaviour([](NetworkBehaviour& behaviour) { behaviour.OnStopServer(); });
        identity->m_isServer = false;
        identity->m_owner = nullptr;
        if (identity->m_sceneObject) {
            identity->m_netId = 0;
        } else {
            engine::Destroy(identity->gameObject());
        }
    }
    for (const auto& [id, connection] : m_connections) {
        connection->Flush();
        if (connection->isLocal()) {
            connection->Disconnect(DisconnectReason::Closed);
        }
    }
    m_transport.Stop();
    m_connections.clear();
    m_handlers.Clear();
    m_sceneName.clear();
    Notify(Kind::ServerStopped, 0, 0, {});
}

void NetworkServer::AddLocalConnection(std::unique_ptr<LocalConnection> connection) {
    Accept(std::move(connection));
}

void NetworkServer::Accept(std::unique_ptr<NetworkConnection> connection) {
    NetworkConnection& accepted = *connection;
    accepted.isAuthenticated = true;
    m_connections[accepted.connectionId()] = std::move(connection);
    accepted.Send(SceneMessage{m_sceneName, true});
    Notify(Kind::ServerClientConnected, accepted.connectionId(), 0, accepted.address());
    clientConnected.Invoke(accepted);
}

NetworkConnection* NetworkServer::FindConnection(std::uint32_t connectionId) const {
    const auto found = m_connections.find(connectionId);
    return found == m_connections.end() ? nullptr : found->second.get();
}

void NetworkServer::Receive() {
    if (!m_active) {
        return;
    }
    m_events.clear();
    m_transport.Service(m_events);
    for (TransportEvent& event : m_events) {
        switch (event.type) {
        case TransportEvent::Type::Connected:
            Accept(std::make_unique<RemoteConnection>(m_transport, event.connectionId));
            break;
        case TransportEvent::Type::Disconnected:
            HandleDisconnect(event.connectionId, event.reason);
            break;
        case TransportEvent::Type::Data:
            if (NetworkConnection* connection = FindConnection(event.connectionId)) {
                m_handlers.DispatchPacket(*connection, event.data);
            }
            break;
        }
        if (!m_active) {
            return;
        }
    }
    if (auto* local = dynamic_cast<LocalConnection*>(FindConnection(0))) {
        for (const LocalConnection::Packet& packet : local->TakeIncoming()) {
            m_handlers.DispatchPacket(*local, packet.bytes);
        }
        if (m_active && local->peerClosed()) {
            HandleDisconnect(0, DisconnectReason::Closed);
        }
    }
}

void NetworkServer::HandleDisconnect(std::uint32_t connectionId, DisconnectReason reason) {
    NetworkConnection* connection = FindConnection(connectionId);
    if (connection == nullptr) {
        return;
    }
    Notify(Kind::ServerClientDisconnected, connectionId, 0, std::string(DisconnectReasonText(reason)));
    clientDisconnected.Invoke(*connection);
    // Run-time objects of the leaving client go with it; scene objects it owned just lose their owner.
    const auto owned = connection->owned;
    for (const std::uint32_t netId : owned) {
        NetworkIdentity* identity = FindSpawned(netId);
        if (identity == nullptr) {
            continue;
        }
        identity->m_owner = nullptr;
        if (!identity->m_sceneObject) {
            Destroy(identity->gameObject());
        }
    }
    m_connections.erase(connectionId);
}

void NetworkServer::Send() {
    if (!m_active) {
        return;
    }
    for (const auto& [netId, ref] : m_spawned) {
        NetworkIdentity* identity = ref.get();
        if (identity == nullptr || !identity->HasChangedState()) {
            continue;
        }
        EntityStateMessage message;
        message.netId = netId;
        NetWriter state;
        identity->SerializeState(state, false);
        message.payload.assign(state.Bytes().begin(), state.Bytes().end());
        identity->ClearChangedState();
        for (const auto& [id, connection] : m_connections) {
            if (connection->isReady && connection->observing.contains(netId)) {
                connection->Send(message);
            }
        }
    }
    for (const auto& [id, connection] : m_connections) {
        connection->Flush();
    }
    m_transport.Flush();
}

void NetworkServer::SendToObservers(const NetworkIdentity& identity, const RpcMessage& message,
                                    NetChannel channel, const NetworkConnection* exclude) {
    for (const auto& [id, connection] : m_connections) {
        if (connection.get() != exclude && connection->isReady &&
            connection->observing.contains(identity.netId())) {
            connection->Send(message, channel);
        }
    }
}

bool NetworkServer::Spawn(GameObject& object, NetworkConnection* owner) {
    NetworkIdentity* identity = object.GetComponent<NetworkIdentity>();
    if (identity == nullptr) {
        Log::Error("Spawn: " + object.name() + " has no NetworkIdentity", object);
        return false;
    }
    if (!m_active) {
        Log::Warning("Spawn: " + object.name() + " not spawned, the server is not active", object);
        return false;
    }
    if (identity->m_netId != 0) {
        return true;
    }
    identity->CollectBehaviours();
    identity->m_netId = m_nextNetId++;
    identity->m_isServer = true;
    identity->m_owner = owner;
    if (owner != nullptr) {
        owner->owned.insert(identity->m_netId);
    }
    m_spawned[identity->m_netId] = identity;
    identity->ClearChangedState();
    identity->ForEachBehaviour([](NetworkBehaviour& behaviour) { behaviour.OnStartServer(); });
    Notify(Kind::Spawned, owner != nullptr ? owner->connectionId() : 0, identity->m_netId,
           object.templateName());
    for (const auto& [id, connection] : m_connections) {
        if (connection->isReady) {
            SendSpawn(*connection, *identity);
        }
    }
    return true;
}

void NetworkServer::SendSpawn(NetworkConnection& connection, NetworkIdentity& identity) {
    const Transform& transform = identity.transform();
    SpawnMessage message;
    message.netId = identity.m_netId;
    message.templateName = identity.templateName();
    message.isOwner = identity.m_owner == &connection;
    message.isLocalPlayer = connection.identity == &identity;
    message.sceneObject = identity.m_sceneObject;
    message.persistent = &identity.gameObject().scene() == &Engine::Get().scenes().persistentScene();
    message.position = transform.position();
    message.rotation = transform.rotation();
    message.scale = transform.localScale();
    NetWriter state;
    identity.SerializeState(state, true);
    message.payload.assign(state.Bytes().begin(), state.Bytes().end());
    connection.observing.insert(identity.m_netId);
    connection.Send(message);
}

void NetworkServer::Destroy(GameObject& object) {
    if (NetworkIdentity* identity = object.GetComponent<NetworkIdentity>();
        identity != nullptr && identity->m_isServer) {
        Unspawn(*identity);
    }
    engine::Destroy(object);
}

void NetworkServer::Unspawn(NetworkIdentity& identity) {
    const std::uint32_t netId = identity.m_netId;
    if (m_spawned.erase(netId) == 0) {
        return;
    }
    for (const auto& [id, connection] : m_connections) {
        if (connection->observing.erase(netId) != 0) {
            connection->Send(ObjectDestroyMessage{netId});
        }
        connection->owned.erase(netId);
        if (connection->identity == &identity) {
            connection->identity = nullptr;
        }
    }
    identity.ForEachBehaviour([](NetworkBehaviour& behaviour) { behaviour.OnStopServer(); });
    identity.m_isServer = false;
    identity.m_owner = nullptr;
    Notify(Kind::Destroyed, 0, netId, identity.templateName());
}

void NetworkServer::OnIdentityDestroyed(NetworkIdentity& identity) {
    Unspawn(identity);
}

void NetworkServer::SpawnSceneObjects(Scene& scene) {
    for (GameObject* object : scene.objects()) {
        NetworkIdentity* identity = object->GetComponent<NetworkIdentity>();
        if (identity != nullptr && identity->m_netId == 0 && !object->isDestroying()) {
            identity->m_sceneObject = true;
            Spawn(*object);
        }
    }
}

bool NetworkServer::AddPlayerForConnection(NetworkConnection& connection, GameObject& player) {
    NetworkIdentity* identity = player.GetComponent<NetworkIdentity>();
    if (identity == nullptr) {
        Log::Error("AddPlayer: player object " + player.name() + " has no NetworkIdentity", player);
        return false;
    }
    if (connection.identity) {
        Log::Warning("AddPlayer: connection " + std::to_string(connection.connectionId()) +
                     " already has a player");
        return false;
    }
    connection.identity = identity;
    return Spawn(player, &connection);
}

NetworkIdentity* NetworkServer::FindSpawned(std::uint32_t netId) const {
    const auto found = m_spawned.find(netId);
    return found == m_spawned.end() ? nullptr : found->second.get();
}

void NetworkServer::ChangeScene(const std::string& sceneName) {
    if (!m_active) {
        Log::Warning("ChangeScene(" + sceneName + ") ignored: the server is not active");
        return;
    }
    m_sceneName = sceneName;
    for (const auto& [id, connection] : m_connections) {
        connection->isReady = false;
        connection->observing.clear();
        connection->Send(SceneMessage{sceneName, false});
    }
    m_system.client().ExpectSceneFromLocalServer(sceneName);
    Engine::Get().scenes().LoadScene(sceneName);
}

void NetworkServer::OnSceneLoaded(Scene& scene) {
    if (m_active && scene.name() == m_sceneName) {
        SpawnSceneObjects(scene);
    }
}

void NetworkServer::SetClientReady(NetworkConnection& connection) {
    if (connection.isReady) {
        return;
    }
    connection.isReady = true;
    for (const auto& [netId, ref] : m_spawned) {
        if (NetworkIdentity* identity = ref.get()) {
            SendSpawn(connection, *identity);
        }
    }
    Notify(Kind::ServerClientReady, connection.connectionId(), 0, m_sceneName);
    clientReady.Invoke(connection);
}

void NetworkServer::OnAddPlayer(NetworkConnection& connection) {
    if (!connection.isReady) {
        Log::Error("AddPlayer from connection " + std::to_string(connection.connectionId()) +
                   " dropped: the client is not ready");
        return;
    }
    if (connection.identity) {
        Log::Warning("AddPlayer from connection " + std::to_string(connection.connectionId()) +
                     " ignored: it already has a player");
        return;
    }
    addPlayerRequested.Invoke(connection);
}

void NetworkServer::OnCommand(NetworkConnection& connection, const CommandMessage& message) {
    const std::string from = " from connection " + std::to_string(connection.connectionId());
    const RemoteCallInfo* call = RemoteCallRegistry::Find(message.functionHash);
    if (call == nullptr || call->kind != RemoteCallKind::Command) {
        Log::Error("Command dropped" + from + ": unknown command hash " +
                   std::to_string(message.functionHash));
        return;
    }
    if (!connection.isReady) {
        Log::Error("Command " + call->callName + " dropped" + from + ": the connection is not ready");
        return;
    }
    NetworkIdentity* identity = FindSpawned(message.netId);
    if (identity == nullptr) {
        Log::Error("Command " + call->callName + " dropped" + from + ": unknown object id " +
                   std::to_string(message.netId));
        return;
    }
    if (message.componentIndex >= identity->behaviours().size()) {
        Log::Error("Command " + call->callName + " dropped" + from + ": object " +
                   std::to_string(message.netId) + " has no component " +
                   std::to_string(message.componentIndex));
        return;
    }
    if (call->options.requiresOwnership && identity->m_owner != &connection) {
        Log::Error("Command " + call->callName + " dropped" + from + ": it does not own object " +
                   std::to_string(message.netId) + " (" + identity->gameObject().name() + ")");
        return;
    }
    NetworkBehaviour& behaviour = *identity->behaviours()[message.componentIndex];
    NetReader arguments(message.arguments);
    if (!behaviour.InvokeCommand(*call, arguments, &connection)) {
        Log::Error("Command " + call->callName + " dropped" + from +
                   ": malformed arguments or wrong component");
    }
}

void NetworkServer::Notify(Kind kind, std::uint32_t connectionId, std::uint32_t netId, std::string text) {
    m_system.notifications.Invoke(NetworkNotification{kind, "server", connectionId, netId, std::move(text)});
}

} // namespace engine
