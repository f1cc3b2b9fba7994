/*
 * Drives the server and client of the process-wide NetworkSystem from one component. Awake
 * subscribes to their events and forwards each to a virtual method, while the start and stop calls
 * act on the two sides directly and then raise the matching OnStart or OnStop notification. Every
 * start first passes through StopHost, which ends whatever server or client is active. Start
 * positions form one list for the whole process, but the turn counter belongs to each manager.
 */
#include "engine/net/NetworkManager.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"
#include "engine/net/NetworkSystem.hpp"
#include "engine/net/ServerUri.hpp"

namespace engine {
namespace {

NetworkManager* g_singleton = nullptr;

// The list is built on first use, so a position can be registered before any manager exists.
std::vector<Ref<Transform>>& StartPositions() {
    static std::vector<Ref<Transform>> positions;
    return positions;
}

} // namespace

NetworkManager* NetworkManager::singleton() {
    return g_singleton;
}

void NetworkManager::Awake() {
    g_singleton = this;
    if (gameObject().parent() == nullptr) {
        DontDestroyOnLoad(gameObject());
    }
    Subscribe();
}

void NetworkManager::OnDestroy() {
    // The host is stopped while the subscriptions are still held, so events raised by the shutdown
    // reach this manager. The handlers capture this, so they must be gone before the object is.
    StopHost();
    m_subscriptions.clear();
    // A later manager may have taken over the singleton in its own Awake, and that pointer must
    // survive the end of this one.
    if (g_singleton == this) {
        g_singleton = nullptr;
    }
}

void NetworkManager::Subscribe() {
    NetworkSystem& net = NetworkSystem::Get();
    NetworkServer& server = net.server();
    NetworkClient& client = net.client();
    m_subscriptions.push_back(
        server.clientConnected.Add([this](ConnectionToClient& c) { OnServerConnect(c); }));
    m_subscriptions.push_back(
        server.clientDisconnected.Add([this](ConnectionToClient& c) { OnServerDisconnect(c); }));
    m_subscriptions.push_back(server.clientReady.Add([this](ConnectionToClient& c) { OnServerReady(c); }));
    m_subscriptions.push_back(
        server.addPlayerRequested.Add([this](ConnectionToClient& c) { OnServerAddPlayer(c); }));
    m_subscriptions.push_back(client.connected.Add([this] { OnClientConnect(); }));
    m_subscriptions.push_back(client.disconnected.Add([this](DisconnectReason) { OnClientDisconnect(); }));
    m_subscriptions.push_back(
        client.sceneChanged.Add([this](const std::string&) { OnClientSceneChanged(); }));
    m_subscriptions.push_back(Engine::Get().scenes().sceneLoaded.Add([this, &server](Scene& scene) {
        // Other scenes may load while the server runs; only the one it switched to counts as its
        // scene change.
        if (server.isActive() && scene.name() == server.sceneName()) {
            OnServerSceneChanged(scene.name());
        }
    }));
}

ENetServerSettings NetworkManager::ServerSettings() const {
    ENetServerSettings settings;
    settings.bindAddress = m_bindAddress;
    settings.port = m_port;
    settings.maxConnections = m_maxConnections;
    settings.timeoutMs = m_timeoutMs;
    settings.protocolVersion = m_protocolVersion;
    return settings;
}

bool NetworkManager::StartHost() {
    StopHost();
    NetworkSystem& net = NetworkSystem::Get();
    net.setTickRate(m_tickRate);
    // Passing true keeps one connection for the host's own client, so with m_maxConnections at 1
    // the server opens no socket.
    if (!net.server().Listen(ServerSettings(), true)) {
        return false;
    }
    OnStartServer();
    // The client takes its end before the server accepts the other, because accepting sends the
    // welcome scene message at once and raises OnServerConnect.
    auto [serverEnd, clientEnd] = LocalConnection::CreatePair();
    net.client().ConnectLocal(std::move(clientEnd));
    OnStartClient();
    net.server().AddLocalConnection(std::move(serverEnd));
    return true;
}

bool NetworkManager::StartClient() {
    return StartClient(m_networkAddress);
}

bool NetworkManager::StartClient(std::string_view uri) {
    StopHost();
    const auto server = ServerUri::Parse(uri);
    if (!server) {
        Log::Error("StartClient: '" + std::string(uri) + "' is not a server address (enet://host:port)");
        return false;
    }
    ENetClientSettings settings;
    settings.timeoutMs = m_timeoutMs;
    settings.protocolVersion = m_protocolVersion;
    NetworkSystem::Get().setTickRate(m_tickRate);
    if (!NetworkSystem::Get().client().Connect(*server, settings)) {
        return false;
    }
    OnStartClient();
    return true;
}

void NetworkManager::StopClient() {
    NetworkClient& client = NetworkSystem::Get().client();
    if (client.isActive()) {
        client.Disconnect();
        OnStopClient();
    }
}

void NetworkManager::StopHost() {
    // The client goes first, so when both sides run OnStopClient comes before OnStopServer.
    StopClient();
    NetworkServer& server = NetworkSystem::Get().server();
    if (server.isActive()) {
        server.Shutdown();
        OnStopServer();
    }
}

void NetworkManager::ServerChangeScene(const std::string& sceneName) {
    NetworkSystem::Get().server().ChangeScene(sceneName);
}

int NetworkManager::numConnections() const {
    return NetworkSystem::Get().server().connectionCount();
}

const std::string& NetworkManager::networkSceneName() const {
    const NetworkSystem& net = NetworkSystem::Get();
    return net.server().isActive() ? net.server().sceneName() : net.client().sceneName();
}

std::string NetworkManager::serverUri() const {
    const NetworkServer& server = NetworkSystem::Get().server();
    const std::string host = m_bindAddress == "0.0.0.0" ? "localhost" : m_bindAddress;
    return ServerUri{host, server.isActive() ? server.port() : m_port}.ToString();
}

bool NetworkManager::isNetworkActive() const {
    const NetworkSystem& net = NetworkSystem::Get();
    return net.server().isActive() || net.client().isActive();
}

void NetworkManager::RegisterStartPosition(Transform& start) {
    StartPositions().emplace_back(start);
}

void NetworkManager::UnregisterStartPosition(Transform& start) {
    std::erase_if(StartPositions(), [&start](const Ref<Transform>& entry) { return entry.get() == &start; });
}

Transform* NetworkManager::GetStartPosition() {
    auto& positions = StartPositions();
    // Entries whose transform is gone are dropped before the turn is taken, so the modulo below
    // runs over live positions.
    std::erase_if(positions, [](const Ref<Transform>& entry) { return !entry; });
    if (positions.empty()) {
        return nullptr;
    }
    // The counter keeps growing and the modulo picks the place: with three positions, successive
    // calls give 0, 1, 2, 0. The empty list has already returned, so the divisor is at least 1.
    return positions[m_nextStartPosition++ % positions.size()].get();
}

void NetworkManager::OnServerAddPlayer(ConnectionToClient& connection) {
    if (m_playerTemplate.empty()) {
        Log::Error("OnServerAddPlayer: the network manager has no player template", *this);
        return;
    }
    const Transform* start = GetStartPosition();
    GameObject* player =
        Resources::Instantiate(m_playerTemplate, start != nullptr ? start->position() : Vector3{},
                               start != nullptr ? start->rotation() : 0.0f);
    // A player object the server does not take is destroyed again, so no unspawned copy stays in
    // the scene.
    if (player != nullptr && !NetworkSystem::Get().server().AddPlayerForConnection(connection, *player)) {
        Destroy(*player);
    }
}

} // namespace engine
