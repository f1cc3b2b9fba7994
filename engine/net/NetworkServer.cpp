/*
 * Runs the server's side of a session: which connections exist, which objects are spawned under
 * which net id, and which of them each client observes. Receive turns transport events into
 * accepted links, handled messages and disconnections; Send writes changed state on network ticks
 * and flushes the links. A client is first accepted, then ready once it reports its scene loaded,
 * and only then may ask for a player. Spawns, state updates and calls to observers go to ready
 * clients only. Closed connections wait in m_departed until the next Receive.
 */
#include "engine/net/NetworkServer.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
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
    // The host's own client takes one connection without using the transport: of 4, 3 are left for
    // remote peers, and a total of 1 leaves 0.
    remote.maxConnections = std::max(0, settings.maxConnections - (withLocalClient ? 1 : 0));
    // A host that admits nobody but its own client (offline play) opens no socket at all.
    const bool listens = remote.maxConnections > 0;
    if (listens && !m_transport.Start(remote)) {
        Log::Error("Server could not start: " + m_transport.lastError());
        return false;
    }
    // This must be set before SpawnSceneObjects runs, as Spawn refuses objects while the server is
    // inactive. The handlers are registered before Receive can accept a connection that would need
    // them.
    m_active = true;
    m_maxConnections = settings.maxConnections;
    m_timeoutSeconds = settings.timeoutMs / 1000.0;
    m_sceneName = Engine::Get().scenes().activeScene().name();
    RegisterInternalHandlers();
    Notify(Kind::ServerStarted, 0, 0, listens ? std::to_string(m_transport.port()) : std::string("offline"));
    // These objects reach each client through SetClientReady, which sends everything spawned by
    // then.
    SpawnSceneObjects(Engine::Get().scenes().activeScene());
    return true;
}

void NetworkServer::RegisterInternalHandlers() {
    m_handlers.Clear();
    m_handlers.Register<ReadyMessage>(
        [this](ConnectionToClient& c, const ReadyMessage&) { SetClientReady(c); });
    m_handlers.Register<AddPlayerMessage>(
        [this](ConnectionToClient& c, const AddPlayerMessage&) { OnAddPlayer(c); });
}

void NetworkServer::Shutdown() {
    if (!m_active) {
        return;
    }
    // Cleared first, so a Shutdown called again from the notifications below returns at once and
    // Spawn refuses new objects.
    m_active = false;
    // Scene objects stay in their scene, unspawned, so the next server can hand them over again.
    const auto spawned = std::exchange(m_spawned, {});
    for (const auto& [netId, ref] : spawned) {
        NetworkIdentity* identity = ref.get();
        if (identity == nullptr) {
            continue;
        }
        identity->ForEachBehaviour([](NetworkBehaviour& behaviour) { behaviour.OnStopServer(); });
        // With the flag off, the identity's later OnDestroy does not call back into this server.
        identity->m_isServer = false;
        identity->m_owner = nullptr;
        if (identity->m_sceneObject) {
            // Id 0 marks the object as unspawned, and SpawnSceneObjects picks up only identities
            // with that id.
            identity->m_netId = 0;
        } else {
            engine::Destroy(identity->gameObject());
        }
    }
    // Whatever is still queued has to go out now, since remote links send through the transport
    // that is stopped next.
    for (const auto& [id, connection] : m_connections) {
        connection->link().Flush();
    }
    // The transport tells its peers; what is left to close is the host's own link.
    m_transport.Stop();
    for (auto& [id, connection] : m_connections) {
        connection->Disconnect(DisconnectReason::Closed);
        // The connections are parked rather than freed, because Shutdown may be running inside a
        // handler of one of them; the next Receive frees them.
        m_departed.push_back(std::move(connection));
    }
    m_connections.clear();
    m_handlers.Clear();
    m_sceneName.clear();
    Notify(Kind::ServerStopped, 0, 0, {});
}

void NetworkServer::AddLocalConnection(std::unique_ptr<LocalConnection> connection) {
    Accept(std::move(connection));
}

void NetworkServer::Accept(std::unique_ptr<NetworkConnection> link) {
    link->setAuthenticated(true);
    const std::uint32_t connectionId = link->connectionId();
    // The map holds connections by pointer, so the reference captured by the two receivers stays
    // valid when the map changes and when the connection moves to m_departed.
    ConnectionToClient& accepted =
        *(m_connections[connectionId] = std::make_unique<ConnectionToClient>(std::move(link)));
    accepted.link().setReceivers({[this, &accepted](std::span<const std::uint8_t> message) {
                                      m_handlers.DispatchMessage(accepted, message);
                                  },
                                  [this, &accepted](const NetCall& call) { ReceiveCall(accepted, call); }});
    // The client learns its scene before clientConnected lets game code send it messages of its
    // own.
    accepted.Send(SceneMessage{m_sceneName, true});
    Notify(Kind::ServerClientConnected, accepted.connectionId(), 0, accepted.address());
    clientConnected.Invoke(accepted);
}

ConnectionToClient* NetworkServer::FindConnection(std::uint32_t connectionId) const {
    const auto found = m_connections.find(connectionId);
    return found == m_connections.end() ? nullptr : found->second.get();
}

void NetworkServer::Receive() {
    // Connections parked since the last call are freed here, ahead of new events, rather than in
    // the middle of the handler that closed them. This comes before the active check so that those
    // left by Shutdown are freed too.
    m_departed.clear();
    if (!m_active) {
        return;
    }
    m_events.clear();
    m_transport.Service(m_events);
    for (TransportEvent& event : m_events) {
        switch (event.type) {
        case TransportEvent::Type::Connected:
            Accept(std::make_unique<RemoteConnection>(m_transport, event.connectionId, m_timeoutSeconds));
            break;
        case TransportEvent::Type::Disconnected:
            HandleDisconnect(event.connectionId, event.reason);
            break;
        case TransportEvent::Type::Data:
            // A connection may have been removed by an earlier event of the same batch; its data
            // then finds no connection and is ignored.
            if (ConnectionToClient* connection = FindConnection(event.connectionId);
                connection != nullptr && !connection->link().ReceivePacket(event.data)) {
                connection->Reject("[Server] dropped a malformed packet from connection " +
                                   std::to_string(connection->connectionId()) + " (" + connection->address() +
                                   ")");
            }
            break;
        }
        // A handler may have shut the server down, which leaves nothing for the remaining events
        // to act on.
        if (!m_active) {
            return;
        }
    }
    for (const auto& [id, connection] : m_connections) {
        connection->FlushErrors();
    }
    CloseFinishedLinks();
}

void NetworkServer::CloseFinishedLinks() {
    // HandleDisconnect erases from m_connections, so the closed links are gathered before any is
    // handled; erasing inside the first loop would invalidate its iterator.
    std::vector<std::pair<std::uint32_t, DisconnectReason>> finished;
    for (const auto& [id, connection] : m_connections) {
        if (!connection->link().isOpen()) {
            finished.emplace_back(id, connection->link().closeReason());
        }
    }
    for (const auto& [id, reason] : finished) {
        HandleDisconnect(id, reason);
    }
}

void NetworkServer::HandleDisconnect(std::uint32_t connectionId, DisconnectReason reason) {
    ConnectionToClient* connection = FindConnection(connectionId);
    // A closed link may be reported by the transport and also found by CloseFinishedLinks; the
    // second report finds no connection and ends here.
    if (connection == nullptr) {
        return;
    }
    Notify(Kind::ServerClientDisconnected, connectionId, 0, std::string(DisconnectReasonText(reason)));
    // Game code hears of the departure while the connection and the objects it owns still exist.
    clientDisconnected.Invoke(*connection);
    // Run-time objects of the leaving client go with it; scene objects it owned just lose their owner.
    const auto owned = connection->owned();
    // The loop runs over a copy, because destroying an object makes Unspawn call RemoveOwned on
    // this same connection.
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
    // Looked up again, since a callback above may have changed m_connections meanwhile, for
    // example by shutting the server down.
    if (const auto found = m_connections.find(connectionId); found != m_connections.end()) {
        m_departed.push_back(std::move(found->second));
        m_connections.erase(found);
    }
}

void NetworkServer::Send() {
    if (!m_active) {
        return;
    }
    if (m_system.isTickDue()) {
        SendChangedState();
    }
    // A client's packet is answered in the frame it came, so what its commands set off reaches it
    // with the least delay; a client that sent nothing for two ticks still gets the news.
    const double now = Time::unscaledTimeAsDouble();
    // Two ticks in seconds: at 20 ticks a second, a link whose client stays silent is flushed once
    // 0.1 seconds have passed since its last flush.
    const double quiet = 2.0 / m_system.tickRate();
    for (const auto& [id, connection] : m_connections) {
        NetworkConnection& link = connection->link();
        if (link.hasHeardSinceFlush() || now - link.lastFlushTime() >= quiet) {
            link.Flush();
        }
    }
    m_transport.Flush();
}

void NetworkServer::SendChangedState() {
    for (const auto& [netId, ref] : m_spawned) {
        NetworkIdentity* identity = ref.get();
        if (identity == nullptr || !identity->hasChangedState()) {
            continue;
        }
        // The change is serialised once and its marks are cleared once, so every observer has to
        // be served in this same pass. A client that becomes ready later gets the full state
        // through SendSpawn.
        EntityStateMessage message;
        message.netId = netId;
        NetWriter state;
        identity->SerializeState(state, false);
        message.payload.assign(state.bytes().begin(), state.bytes().end());
        identity->ClearChangedState();
        for (const auto& [id, connection] : m_connections) {
            if (connection->isReady() && connection->isObserving(netId)) {
                connection->Send(message);
            }
        }
    }
}

// A null exclude leaves out no connection. Clients not observing the object are skipped, since
// they have not been sent an object under that id in their present scene.
void NetworkServer::SendToObservers(const NetworkIdentity& identity, const NetCall& call, NetChannel channel,
                                    const ConnectionToClient* exclude) {
    for (const auto& [id, connection] : m_connections) {
        if (connection.get() != exclude && connection->isReady() &&
            connection->isObserving(identity.netId())) {
            connection->link().SendCall(call, channel);
        }
    }
}

bool NetworkServer::Spawn(GameObject& object, ConnectionToClient* owner) {
    NetworkIdentity* identity = object.GetComponent<NetworkIdentity>();
    if (identity == nullptr) {
        Log::Error("Spawn: " + object.name() + " has no NetworkIdentity", object);
        return false;
    }
    if (!m_active) {
        Log::Warning("Spawn: " + object.name() + " not spawned, the server is not active", object);
        return false;
    }
    // An object that already has an id is left as it is, so a second Spawn neither changes its
    // owner nor sends anything.
    if (identity->m_netId != 0) {
        return true;
    }
    identity->CollectBehaviours();
    identity->m_netId = m_nextNetId++;
    identity->m_isServer = true;
    identity->m_owner = owner;
    if (owner != nullptr) {
        owner->AddOwned(identity->m_netId);
    }
    m_spawned[identity->m_netId] = identity;
    // Marks from before the spawn are dropped, as the spawn message carries the full state anyway.
    // OnStartServer runs next and before any SendSpawn, so the values it sets are in the first
    // state clients see.
    identity->ClearChangedState();
    identity->ForEachBehaviour([](NetworkBehaviour& behaviour) { behaviour.OnStartServer(); });
    Notify(Kind::Spawned, owner != nullptr ? owner->connectionId() : 0, identity->m_netId,
           object.templateName());
    for (const auto& [id, connection] : m_connections) {
        // Clients still loading get the object from SetClientReady instead.
        if (connection->isReady()) {
            SendSpawn(*connection, *identity);
        }
    }
    return true;
}

void NetworkServer::SendSpawn(ConnectionToClient& connection, NetworkIdentity& identity) {
    const Transform& transform = identity.transform();
    SpawnMessage message;
    message.netId = identity.m_netId;
    message.templateName = identity.templateName();
    message.isOwner = identity.m_owner == &connection;
    message.isLocalPlayer = connection.identity() == &identity;
    message.sceneObject = identity.m_sceneObject;
    message.persistent = &identity.gameObject().scene() == &Engine::Get().scenes().persistentScene();
    message.position = transform.position();
    message.rotation = transform.rotation();
    message.scale = transform.localScale();
    NetWriter state;
    identity.SerializeState(state, true);
    message.payload.assign(state.bytes().begin(), state.bytes().end());
    // Observing starts with the spawn message: from here on the client is sent the state, calls
    // and destruction of this id.
    connection.AddObserved(identity.m_netId);
    connection.Send(message);
}

void NetworkServer::Destroy(GameObject& object) {
    if (NetworkIdentity* identity = object.GetComponent<NetworkIdentity>();
        identity != nullptr && identity->m_isServer) {
        // Unspawned ahead of the engine's own destruction, so OnStopServer runs on an object that
        // is still whole. This turns m_isServer off, so the identity's OnDestroy does not report
        // to the server a second time.
        Unspawn(*identity);
    }
    engine::Destroy(object);
}

void NetworkServer::Unspawn(NetworkIdentity& identity) {
    const std::uint32_t netId = identity.m_netId;
    // The erase doubles as the test for an object already unspawned, for which nothing is sent or
    // notified again.
    if (m_spawned.erase(netId) == 0) {
        return;
    }
    for (const auto& [id, connection] : m_connections) {
        // RemoveObserved tells whether this client was observing the object; the others get no
        // destroy message.
        if (connection->RemoveObserved(netId)) {
            connection->Send(ObjectDestroyMessage{netId});
        }
        connection->RemoveOwned(netId);
        if (connection->identity() == &identity) {
            connection->setIdentity(nullptr);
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
        // Requiring id 0 keeps out objects already spawned, so running this again for the same
        // scene adds only new ones.
        if (identity != nullptr && identity->m_netId == 0 && !object->isDestroying()) {
            identity->m_sceneObject = true;
            Spawn(*object);
        }
    }
}

bool NetworkServer::AddPlayerForConnection(ConnectionToClient& connection, GameObject& player) {
    NetworkIdentity* identity = player.GetComponent<NetworkIdentity>();
    if (identity == nullptr) {
        Log::Error("AddPlayer: player object " + player.name() + " has no NetworkIdentity", player);
        return false;
    }
    if (connection.identity() != nullptr) {
        Log::Warning("AddPlayer: connection " + std::to_string(connection.connectionId()) +
                     " already has a player");
        return false;
    }
    // Set before Spawn, because SendSpawn compares the connection's identity with the object to
    // tell the client that it is the local player.
    connection.setIdentity(identity);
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
    // Changed before the load starts, since OnSceneLoaded compares the loaded scene's name with
    // it.
    m_sceneName = sceneName;
    for (const auto& [id, connection] : m_connections) {
        // From here the client gets no spawns or state until it reports ready in the new scene and
        // SetClientReady sends everything spawned. Clearing the observed ids also keeps the
        // destruction of the old scene's objects from being sent one by one.
        connection->setReady(false);
        connection->ClearObserved();
        connection->Send(SceneMessage{sceneName, false});
    }
    // The host's own client learns of the switch before the scene loads, which it may do at once.
    m_system.DeliverLocal();
    Engine::Get().scenes().LoadScene(sceneName);
}

void NetworkServer::OnSceneLoaded(Scene& scene) {
    if (m_active && scene.name() == m_sceneName) {
        SpawnSceneObjects(scene);
    }
}

void NetworkServer::SetClientReady(ConnectionToClient& connection) {
    // A repeated ready message would otherwise send every spawn twice.
    if (connection.isReady()) {
        return;
    }
    connection.setReady(true);
    for (const auto& [netId, ref] : m_spawned) {
        if (NetworkIdentity* identity = ref.get()) {
            SendSpawn(connection, *identity);
        }
    }
    Notify(Kind::ServerClientReady, connection.connectionId(), 0, m_sceneName);
    clientReady.Invoke(connection);
}

void NetworkServer::OnAddPlayer(ConnectionToClient& connection) {
    if (!connection.isReady()) {
        Log::Error("AddPlayer from connection " + std::to_string(connection.connectionId()) +
                   " dropped: the client is not ready");
        return;
    }
    if (connection.identity() != nullptr) {
        Log::Warning("AddPlayer from connection " + std::to_string(connection.connectionId()) +
                     " ignored: it already has a player");
        return;
    }
    // The player is made by a subscriber, such as NetworkManager::OnServerAddPlayer, which hands
    // it back through AddPlayerForConnection.
    addPlayerRequested.Invoke(connection);
}

void NetworkServer::ReceiveCall(ConnectionToClient& connection, const NetCall& call) {
    const RemoteCallInfo* info = RemoteCallRegistry::Find(call.functionHash);
    if (info == nullptr) {
        connection.Reject("Command dropped from connection " + std::to_string(connection.connectionId()) +
                          ": unknown command hash " + std::to_string(call.functionHash));
        return;
    }
    if (info->kind != RemoteCallKind::Command) {
        connection.Reject("RPC " + info->callName + " called on server.");
        return;
    }
    OnCommand(connection, call, *info);
}

// Checks a command from the connection to the object, then the component, ownership and finally
// the arguments. Reject answers calls that timing does not explain, while LogError is for those
// that may just be late.
void NetworkServer::OnCommand(ConnectionToClient& connection, const NetCall& call,
                              const RemoteCallInfo& info) {
    const std::string dropped = "Command " + info.callName + " dropped from connection " +
                                std::to_string(connection.connectionId()) + ": ";
    // A client switching scenes may still have sent commands for the scene it left.
    if (!connection.isReady()) {
        connection.LogError(dropped + "the connection is not ready");
        return;
    }
    NetworkIdentity* identity = FindSpawned(call.netId);
    // An object just destroyed or handed to another client: a command on its way may be late, not wrong.
    if (identity == nullptr) {
        connection.LogError(dropped + "unknown object id " + std::to_string(call.netId));
        return;
    }
    // The index comes from the network and is used on behaviours() below, so it is checked first:
    // a list of 2 admits only 0 and 1.
    if (call.componentIndex >= identity->behaviours().size()) {
        connection.Reject(dropped + "object " + std::to_string(call.netId) + " has no component " +
                          std::to_string(call.componentIndex));
        return;
    }
    if (info.options.requiresOwnership && identity->m_owner != &connection) {
        connection.LogError(dropped + "it does not own object " + std::to_string(call.netId) + " (" +
                            identity->gameObject().name() + ")");
        return;
    }
    NetworkBehaviour& behaviour = *identity->behaviours()[call.componentIndex];
    NetReader arguments(call.arguments);
    if (!behaviour.InvokeCommand(info, arguments, &connection, call.time)) {
        connection.Reject(dropped + "malformed arguments or wrong component");
    }
}

void NetworkServer::Notify(Kind kind, std::uint32_t connectionId, std::uint32_t netId, std::string text) {
    m_system.notifications.Invoke(NetworkNotification{kind, "server", connectionId, netId, std::move(text)});
}

} // namespace engine
