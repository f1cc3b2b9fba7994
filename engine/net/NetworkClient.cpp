#include "engine/net/NetworkClient.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"
#include "engine/net/NetworkBehaviour.hpp"
#include "engine/net/NetworkIdentity.hpp"
#include "engine/net/NetworkMessages.hpp"
#include "engine/net/NetworkServer.hpp"
#include "engine/net/NetworkSystem.hpp"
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
    RegisterInternalHandlers();
    return true;
}

void NetworkClient::ConnectLocal(std::unique_ptr<LocalConnection> connection) {
    Disconnect();
    m_connection = std::move(connection);
    m_local = true;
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
        if (m_local) {
            continue;
        }
        if (identity->m_sceneObject) {
            identity->m_netId = 0;
        } else {
            engine::Destroy(identity->gameObject());
        }
    }
    m_localPlayer = nullptr;
    m_connection.reset();
    m_local = false;
    m_connected = false;
    m_ready = false;
    m_pendingScene.clear();
    m_pendingWelcome = false;
    m_sceneName.clear();
    m_handlers.Clear();
}

void NetworkClient::Receive() {
    if (m_local) {
        auto* local = static_cast<LocalConnection*>(m_connection.get());
        for (const LocalConnection::Packet& packet : local->TakeIncoming()) {
            m_handlers.DispatchPacket(*local, packet.bytes);
            if (!m_local) {
                return;
            }
        }
        if (local->peerClosed()) {
            HandleDisconnect(DisconnectReason::Closed);
        }
        return;
    }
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
    if (m_local && m_connected) {
        m_ready = false;
        m_pendingScene = sceneName;
    }
}

void NetworkClient::OnScene(const SceneMessage& message) {
    if (message.welcome) {
        m_connection->isAuthenticated = true;
        m_connected = true;
        m_pendingWelcome = true;
    } else if (!m_connected) {
        return;
    }
    m_sceneName = message.sceneName;
    if (m_local) {
        if (message.welcome) {
            FinishSceneLoad(nullptr);
        }
        return;
    }
    m_ready = false;
    Scene& active = Engine::Get().scenes().activeScene();
    const bool alreadyThere =
        message.welcome && (message.sceneName.empty() || message.sceneName == active.name());
    if (alreadyThere || !Engine::Get().scenes().LoadScene(message.sceneName)) {
        FinishSceneLoad(&active);
        return;
    }
    m_pendingScene = message.sceneName;
}

void NetworkClient::OnSceneLoaded(Scene& scene) {
    if (!m_pendingScene.empty() && scene.name() == m_pendingScene) {
        FinishSceneLoad(&scene);
    }
}

void NetworkClient::FinishSceneLoad(Scene* scene) {
    m_pendingScene.clear();
    if (!m_local && scene != nullptr) {
        HandOverSceneObjects(*scene);
    }
    Ready();
    if (std::exchange(m_pendingWelcome, false)) {
        Notify(Kind::ClientConnected, 0, m_sceneName);
        connected.Invoke();
    } else {
        Notify(Kind::ClientSceneReady, 0, m_sceneName);
        sceneChanged.Invoke(m_sceneName);
    }
}

void NetworkClient::HandOverSceneObjects(Scene& scene) {
    for (GameObject* object : scene.objects()) {
        const NetworkIdentity* identity = object->GetComponent<NetworkIdentity>();
        if (identity != nullptr && identity->m_netId == 0 && !object->isDestroying()) {
            engine::Destroy(*object);
        }
    }
}

void NetworkClient::OnSpawn(const SpawnMessage& message) {
    if (NetworkIdentity* existing = FindSpawned(message.netId)) {
        if (!m_local && !existing->DeserializeState(message.payload, true)) {
            Log::Error("Spawn of object " + std::to_string(message.netId) + " carried malformed state");
        }
        SetOwnership(*existing, message.isOwner, message.isLocalPlayer);
        return;
    }
    NetworkIdentity* identity = m_local ? m_system.server().FindSpawned(message.netId) : BuildCopy(message);
    if (identity == nullptr) {
        return;
    }
    identity->m_isClient = true;
    m_spawned[message.netId] = identity;
    identity->ForEachBehaviour([](NetworkBehaviour& behaviour) { behaviour.OnStartClient(); });
    SetOwnership(*identity, message.isOwner, message.isLocalPlayer);
    Notify(Kind::Spawned, message.netId, message.templateName);
}

NetworkIdentity* NetworkClient::BuildCopy(const SpawnMessage& message) {
    const std::string what = "Spawn of object " + std::to_string(message.netId) + " dropped: ";
    if (message.netId == 0 || !Resources::HasTemplate(message.templateName)) {
        Log::Error(what + "unknown template '" + message.templateName + "'");
        return nullptr;
    }
    GameObject* object = Resources::Instantiate(message.templateName, message.position, message.rotation);
    if (object == nullptr) {
        return nullptr;
    }
    object->transform().setLocalScale(message.scale);
    NetworkIdentity* identity = object->GetComponent<NetworkIdentity>();
    if (identity == nullptr) {
        Log::Error(what + "template '" + message.templateName + "' has no NetworkIdentity");
        engine::Destroy(*object);
        return nullptr;
    }
    if (message.persistent) {
        DontDestroyOnLoad(*object);
    }
    identity->CollectBehaviours();
    identity->m_netId = message.netId;
    identity->m_sceneObject = message.sceneObject;
    if (!identity->DeserializeState(message.payload, true)) {
        Log::Error(what + "malformed state");
        identity->m_netId = 0;
        engine::Destroy(*object);
        return nullptr;
    }
    return identity;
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
    NetworkIdentity* identity = FindSpawned(message.netId);
    if (m_local) {
        // The host's server destroys the shared object itself; the client side stops with it.
        return;
    }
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
        if (!m_local) {
            Log::Error("State for unknown object " + std::to_string(message.netId) + " ignored");
        }
        return;
    }
    if (!m_local && !identity->DeserializeState(message.payload, false)) {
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
