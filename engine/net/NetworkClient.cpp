/*
 * Runs the client end of a network session from connecting to teardown. Connect() has no
 * connection object until the transport reports Connected, while ConnectLocal() attaches one at
 * once; in both cases the presence of a ClientWorld marks the client as active. Receive() feeds
 * packets to the connection, which passes them to the message handlers or to ReceiveCall(), and
 * both work on the shared map of spawned objects. A welcome scene message has to come first: it
 * marks the client as connected, and finishing that scene leads to Ready(). Callbacks may end the
 * session midway, so maps and queues are emptied before their contents are processed.
 */
#include "engine/net/NetworkClient.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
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

// Goes through Disconnect(), so behaviours still get OnStopClient, but the disconnected event is
// not raised.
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

// Any running session is left first, even if the new attempt then fails. True only means that the
// attempt has begun: the client is active, yet m_connection stays null until Receive() sees the
// Connected event.
bool NetworkClient::Connect(const ServerUri& server, const ENetClientSettings& settings) {
    Disconnect();
    if (!m_transport.Connect(server.host, server.port, settings)) {
        Log::Error("Client could not connect to " + server.ToString() + ": " + m_transport.lastError());
        return false;
    }
    // Dividing by 1000.0 keeps fractions: 2500 ms becomes 2.5 seconds. The value is stored because
    // the RemoteConnection that needs it is created later, in Receive().
    m_timeoutSeconds = settings.timeoutMs / 1000.0;
    Start(std::make_unique<RemoteClientWorld>());
    return true;
}

void NetworkClient::ConnectLocal(std::unique_ptr<LocalConnection> connection) {
    Disconnect();
    Attach(std::move(connection));
    Start(std::make_unique<HostClientWorld>(m_system.server()));
}

void NetworkClient::Attach(std::unique_ptr<NetworkConnection> connection) {
    m_connection = std::move(connection);
    // The receivers look up m_connection when a message arrives, so they belong to whichever
    // connection is attached at that time.
    m_connection->setReceivers({[this](std::span<const std::uint8_t> message) {
                                    m_handlers.DispatchMessage(*m_connection, message);
                                },
                                [this](const NetCall& call) { ReceiveCall(call); }});
}

void NetworkClient::Start(std::unique_ptr<ClientWorld> world) {
    m_world = std::move(world);
    RegisterInternalHandlers();
}

void NetworkClient::RegisterInternalHandlers() {
    // Starting a session empties the table, so a handler added with RegisterHandler() before
    // Connect() or ConnectLocal() is dropped and has to be added after it.
    m_handlers.Clear();
    // Accepted without authentication because the welcome itself is what authenticates the
    // connection in OnScene(); requiring it here would keep the client from ever being accepted.
    m_handlers.Register<SceneMessage>([this](NetworkConnection&, const SceneMessage& m) { OnScene(m); },
                                      false);
    m_handlers.Register<SpawnMessage>([this](NetworkConnection&, const SpawnMessage& m) { OnSpawn(m); });
    m_handlers.Register<ObjectDestroyMessage>(
        [this](NetworkConnection&, const ObjectDestroyMessage& m) { OnDestroyObject(m); });
    m_handlers.Register<ChangeOwnerMessage>(
        [this](NetworkConnection&, const ChangeOwnerMessage& m) { OnChangeOwner(m); });
    m_handlers.Register<EntityStateMessage>(
        [this](NetworkConnection&, const EntityStateMessage& m) { OnState(m); });
}

void NetworkClient::Disconnect() {
    if (!isActive()) {
        return;
    }
    // A remote client that is still connecting has no connection yet, only the transport to stop.
    // Flushing comes before closing so that messages already queued still go out.
    if (m_connection) {
        m_connection->Flush();
        m_connection->Disconnect(DisconnectReason::Closed);
    }
    m_transport.Disconnect();
    Clear();
}

// Common end of a session for Disconnect() and HandleDisconnect(). It raises no events and leaves
// m_lastReason alone; the callers decide what to report.
void NetworkClient::Clear() {
    // Emptying the member first means that an OnStopClient callback which destroys objects cannot
    // disturb this loop, and OnIdentityDestroyed() finds no entry and so does not stop the same
    // object twice.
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
    // Kept until the next network-receive phase: this may run inside one of its deliveries.
    m_departed.push_back(std::move(m_connection));
    // From here isActive() is false. The world has to outlive the loop above, which releases each
    // object through it.
    m_world.reset();
    m_deferred.clear();
    m_connected = false;
    m_ready = false;
    m_pendingScene.clear();
    m_pendingWelcome = false;
    m_sceneName.clear();
    m_handlers.Clear();
}

void NetworkClient::Receive() {
    // No delivery from an earlier phase is still running at this point, so the ended connections
    // can be destroyed.
    m_departed.clear();
    m_events.clear();
    m_transport.Service(m_events);
    for (TransportEvent& event : m_events) {
        switch (event.type) {
        case TransportEvent::Type::Connected:
            Attach(std::make_unique<RemoteConnection>(m_transport, m_timeoutSeconds));
            break;
        case TransportEvent::Type::Disconnected:
            HandleDisconnect(event.reason);
            return;
        case TransportEvent::Type::Data:
            // The connection is tested for each event because handling the previous packet may
            // have called Disconnect(), which moves it away.
            if (m_connection && !m_connection->ReceivePacket(event.data)) {
                ServerError("[Client] dropped a malformed packet from the server");
            }
            break;
        }
    }
    // Catches a link that closed without a transport event, the host's local link included. It is
    // checked after the packets, so what arrived before the closing is still handled.
    if (m_connection && !m_connection->isOpen()) {
        HandleDisconnect(m_connection->closeReason());
        return;
    }
    m_serverErrors.Flush(Time::unscaledTimeAsDouble());
    // Runs once per receive phase even when no packet came, since waiting rpcs become due by time
    // alone.
    RunDueCalls(Time::unscaledTimeAsDouble());
}

void NetworkClient::HandleDisconnect(DisconnectReason reason) {
    // Read before Clear() resets it: a refusal is reported only for a client that was never
    // accepted.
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
    // Raised last, when the client is already inactive, so a listener can call Connect() again
    // from here. A refused client gets this event as well as the refusal notification.
    disconnected.Invoke(reason);
}

void NetworkClient::Send() {
    // Connection data leaves only on a network tick, while the transport is flushed on each call.
    if (m_connection && m_system.isTickDue()) {
        m_connection->Flush();
    }
    m_transport.Flush();
}

bool NetworkClient::Ready() {
    if (!m_connected) {
        Log::Error("Ready() called on a client that is not connected");
        return false;
    }
    // Repeated calls return true without sending again. OnScene() resets the flag on a scene
    // switch, which lets the next call send a new ReadyMessage.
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
    // True means the request was sent, not that a player exists: m_localPlayer is set only when a
    // spawn or ownership message marks an object as the local player.
    m_connection->Send(AddPlayerMessage{});
    return true;
}

NetworkIdentity* NetworkClient::FindSpawned(std::uint32_t netId) const {
    const auto found = m_spawned.find(netId);
    return found == m_spawned.end() ? nullptr : found->second.get();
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
    // Wait leaves the rest to OnSceneLoaded(), which compares names with m_pendingScene; Finish
    // completes at once with the active scene. Both drop readiness, so that FinishSceneLoad()
    // announces it anew.
    switch (m_world->EnterScene(message.sceneName, message.welcome)) {
    case ClientWorld::SceneStep::Wait:
        m_ready = false;
        m_pendingScene = message.sceneName;
        break;
    case ClientWorld::SceneStep::Finish:
        m_ready = false;
        FinishSceneLoad(Engine::Get().scenes().activeScene());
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
    // The world gets the scene before the server is told that this client is ready. Being ready
    // before the events below lets a connected listener call AddPlayer() directly.
    Ready();
    // The flag is cleared as it is read, so one welcome raises connected once and later scene
    // loads raise sceneChanged.
    if (std::exchange(m_pendingWelcome, false)) {
        Notify(Kind::ClientConnected, 0, m_sceneName);
        connected.Invoke();
    } else {
        Notify(Kind::ClientSceneReady, 0, m_sceneName);
        sceneChanged.Invoke(m_sceneName);
    }
}

void NetworkClient::OnSpawn(const SpawnMessage& message) {
    // A spawn for a known net id refreshes that object instead of creating a second one: no
    // OnStartClient and no Spawned notification. Ownership is still applied when the state is
    // malformed.
    if (NetworkIdentity* existing = FindSpawned(message.netId)) {
        if (!m_world->ApplyState(*existing, message.payload, true)) {
            ServerError("Spawn of object " + std::to_string(message.netId) + " carried malformed state");
        }
        SetOwnership(*existing, message.isOwner, message.isLocalPlayer);
        return;
    }
    NetworkIdentity* identity = m_world->Spawn(message);
    if (identity == nullptr) {
        return;
    }
    identity->m_isClient = true;
    // Entered in the map before the callbacks, so OnStartClient can already find the object by its
    // net id.
    m_spawned[message.netId] = identity;
    identity->ForEachBehaviour([](NetworkBehaviour& behaviour) { behaviour.OnStartClient(); });
    SetOwnership(*identity, message.isOwner, message.isLocalPlayer);
    Notify(Kind::Spawned, message.netId, message.templateName);
}

// Callbacks run only for a flag that changes. A new object with both flags true gets
// OnStartLocalPlayer, then OnStartAuthority; the same message again calls nothing. The owned flag
// is stored first, so the local-player callbacks already see its new value.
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
        ServerError("Destroy of unknown object " + std::to_string(message.netId) + " ignored");
        return;
    }
    // What was still waiting for its moment on the object's timeline is shown before it goes.
    RunDeferredCalls(message.netId);
    // The rpcs just run may have destroyed the object or ended the session, so the pointer is used
    // again only if the map still holds the same object.
    if (FindSpawned(message.netId) != identity) {
        return;
    }
    Notify(Kind::Destroyed, message.netId, identity->templateName());
    // Removes the object from the map and stops its behaviours before the game object is
    // destroyed.
    OnIdentityDestroyed(*identity);
    engine::Destroy(identity->gameObject());
}

void NetworkClient::OnIdentityDestroyed(NetworkIdentity& identity) {
    const auto found = m_spawned.find(identity.m_netId);
    // The pointer is compared as well as the id, so an object that is no longer tracked cannot
    // remove another one registered under its net id.
    if (found == m_spawned.end() || found->second.get() != &identity) {
        return;
    }
    m_spawned.erase(found);
    // Rpcs still waiting are dropped here; OnDestroyObject() runs them beforehand.
    m_deferred.erase(identity.m_netId);
    if (m_localPlayer == &identity) {
        m_localPlayer = nullptr;
    }
    identity.ForEachBehaviour([](NetworkBehaviour& behaviour) { behaviour.OnStopClient(); });
    identity.m_isClient = false;
}

void NetworkClient::OnChangeOwner(const ChangeOwnerMessage& message) {
    NetworkIdentity* identity = FindSpawned(message.netId);
    if (identity == nullptr) {
        ServerError("Ownership change for unknown object " + std::to_string(message.netId) + " ignored");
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
            ServerError("State for unknown object " + std::to_string(message.netId) + " ignored");
        }
        return;
    }
    if (!m_world->ApplyState(*identity, message.payload, false)) {
        ServerError("Malformed state for object " + std::to_string(message.netId) + " ignored");
    }
}

void NetworkClient::ReceiveCall(const NetCall& call) {
    const RemoteCallInfo* info = RemoteCallRegistry::Find(call.functionHash);
    if (info == nullptr) {
        ServerError("RPC with unknown hash " + std::to_string(call.functionHash) + " ignored");
        return;
    }
    if (info->kind != RemoteCallKind::Rpc) {
        ServerError("Command " + info->callName + " called on client.");
        return;
    }
    const NetworkIdentity* identity = FindSpawned(call.netId);
    // An unknown object also goes straight to RunRpc(), which reports it.
    if (identity == nullptr || !info->options.onTimeline) {
        RunRpc(call, *info);
        return;
    }
    const double delay = identity->timelineDelay();
    const auto waiting = m_deferred.find(call.netId);
    if (delay <= 0.0 && waiting == m_deferred.end()) {
        RunRpc(call, *info);
        return;
    }
    // Behind the object's calls already waiting, so that they keep their order.
    m_deferred[call.netId].push_back({call.time + delay, call});
    // The call may be due already, in which case it runs now and not in the next receive phase.
    RunDueCalls(Time::unscaledTimeAsDouble());
}

void NetworkClient::RunDueCalls(double now) {
    // Due calls are collected before any runs, because an rpc can add to or clear m_deferred and
    // break the iteration. Order is kept within an object; between objects it follows the net id,
    // not the due time.
    std::vector<NetCall> due;
    for (auto it = m_deferred.begin(); it != m_deferred.end();) {
        std::deque<DeferredCall>& calls = it->second;
        while (!calls.empty() && calls.front().due <= now) {
            due.push_back(std::move(calls.front().call));
            calls.pop_front();
        }
        // Empty queues are removed because ReceiveCall() takes an existing entry to mean that
        // calls are waiting.
        it = calls.empty() ? m_deferred.erase(it) : std::next(it);
    }
    RunCalls(due);
}

void NetworkClient::RunDeferredCalls(std::uint32_t netId) {
    const auto found = m_deferred.find(netId);
    if (found == m_deferred.end()) {
        return;
    }
    std::vector<NetCall> calls;
    for (DeferredCall& deferred : found->second) {
        calls.push_back(std::move(deferred.call));
    }
    // The entry goes before the calls run, as in RunDueCalls(); due times are ignored here.
    m_deferred.erase(found);
    RunCalls(calls);
}

void NetworkClient::RunCalls(const std::vector<NetCall>& calls) {
    for (const NetCall& call : calls) {
        // An rpc may disconnect the client, and the remaining calls are then dropped.
        if (!isActive()) {
            return;
        }
        if (const RemoteCallInfo* info = RemoteCallRegistry::Find(call.functionHash)) {
            RunRpc(call, *info);
        }
    }
}

void NetworkClient::RejectFromServer(const NetworkConnection& connection, const std::string& why) {
    ServerError("[Client] dropped a message from connection " + std::to_string(connection.connectionId()) +
                " (" + connection.address() + "): " + why);
}

void NetworkClient::ServerError(const std::string& line) {
    m_serverErrors.Error(line, Time::unscaledTimeAsDouble());
}

void NetworkClient::RunRpc(const NetCall& call, const RemoteCallInfo& info) {
    NetworkIdentity* identity = FindSpawned(call.netId);
    // The index comes from the message, so it is checked before use: with three behaviours, 0 to 2
    // are accepted and 3 is refused. The object is looked up again because it may have gone while
    // the call waited.
    if (identity == nullptr || call.componentIndex >= identity->behaviours().size()) {
        ServerError("RPC " + info.callName + " for unknown object " + std::to_string(call.netId) +
                    " ignored");
        return;
    }
    NetReader arguments(call.arguments);
    if (!identity->behaviours()[call.componentIndex]->InvokeRpc(info, arguments, call.time)) {
        ServerError("RPC " + info.callName + " ignored: malformed arguments or wrong component");
    }
}

void NetworkClient::Notify(Kind kind, std::uint32_t netId, std::string text) {
    m_system.notifications.Invoke(NetworkNotification{kind, "client", 0, netId, std::move(text)});
}

} // namespace engine
