/*
 * Runs the three ways to play (alone, hosting, joined) and the server's handshake for loading a
 * level. A load request reaches a handler that records the choice in the network context and
 * returns a target; BeginLoad then resets the ready count and schedules the scene switch. Ready
 * reports are counted until they match the number of connections taken at the request, after which
 * a delayed start message goes to all clients and raises OnGameReady. A newer request cancels
 * whatever step of the previous one is still waiting.
 */
#include "game/network/ZetNetworkManager.hpp"

#include "game/core/data/Context.hpp"
#include "game/core/singletons/Scenes.hpp"
#include "game/core/utils/ZetDebug.hpp"
#include "game/network/LoadMessages.hpp"
#include "game/network/ZetNetworkContext.hpp"
#include "game/network/ZetNetworkDiscovery.hpp"
#include "game/network/ZetNetworkManagerHud.hpp"

#include "engine/core/EventRecorder.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/net/ConnectionToClient.hpp"
#include "engine/net/NetworkClient.hpp"
#include "engine/net/NetworkGuards.hpp"
#include "engine/net/NetworkServer.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Network {

namespace {

// The message's name as the game writes it, without the wire name's prefix.
std::string MessageName(std::string_view wireName) {
    // "Zet.LoadLevelMessage" has its first dot at index 3, so the text from index 4 on,
    // "LoadLevelMessage", is returned.
    const std::size_t dot = wireName.find('.');
    return std::string(dot == std::string_view::npos ? wireName : wireName.substr(dot + 1));
}

std::string_view NetworkTypeName(ZetNetworkType type) {
    switch (type) {
    case ZetNetworkType::Offline:
        return "Offline";
    case ZetNetworkType::Host:
        return "Host";
    case ZetNetworkType::Client:
        return "Client";
    }
    return "?";
}

} // namespace

ZetNetworkManager* ZetNetworkManager::Instance() {
    // Null when there is no manager and also when the current one is of another type.
    return dynamic_cast<ZetNetworkManager*>(engine::NetworkManager::singleton());
}

ZetNetworkManager& ZetNetworkManager::Create() {
    engine::GameObject& object = engine::GameObject::Create("ZetNetworkManager");
    engine::DontDestroyOnLoad(object);
    auto& manager = object.AddComponent<ZetNetworkManager>();
    object.AddComponent<ZetNetworkDiscovery>();
    auto& hud = object.AddComponent<ZetNetworkManagerHud>();
    // The HUD and the manager refer to each other, so both components have to exist before these
    // links are set.
    hud.m_zetNetworkManager = manager;
    manager.m_zetNetworkManagerHud = hud;
    manager.m_zetNetworkContextTemplate = std::string(ZetNetworkContext::TEMPLATE_NAME);
    manager.m_playerTemplate = ::Context::PlayerPfb();
    return manager;
}

void ZetNetworkManager::Start() {
    if (ZetNetworkManagerHud* hud = m_zetNetworkManagerHud.get();
        hud != nullptr && !m_showNetworkManagerHud) {
        hud->setEnabled(false);
    }
    // A run told to host or to join has already started; everybody else plays alone.
    if (!isNetworkActive()) {
        ZetStartOffline();
    }
}

void ZetNetworkManager::StopAdvertising() const {
    if (auto* discovery = GetComponent<ZetNetworkDiscovery>()) {
        discovery->StopDiscovery();
    }
}

// Playing alone is also a host, with its own connection limit, so a solo game uses the same load
// messages and handlers as a shared one. Whatever ran before is stopped first.
bool ZetNetworkManager::ZetStartOffline() {
    StopAdvertising();
    StopHost();
    setMaxConnections(OFFLINE_CONNECTIONS);
    m_networkType = ZetNetworkType::Offline;
    return StartHost();
}

bool ZetNetworkManager::ZetStartHost() {
    StopAdvertising();
    StopHost();
    setMaxConnections(HOST_CONNECTIONS);
    // Set before StartHost, so callbacks that run during the start already see the new mode.
    m_networkType = ZetNetworkType::Host;
    if (!StartHost()) {
        return false;
    }
    // Devices that search the local network find this host; without discovery it can still be joined
    // by its address.
    if (auto* discovery = GetComponent<ZetNetworkDiscovery>()) {
        // Advertised only once the server runs, because discovery gives no answer while no server
        // is active.
        discovery->AdvertiseServer();
    }
    return true;
}

bool ZetNetworkManager::ZetStartClient(std::string_view uri) {
    StopAdvertising();
    StopHost();
    // This mode makes a later disconnect lead to FallBackOffline; in offline mode that step is
    // skipped.
    m_networkType = ZetNetworkType::Client;
    return StartClient(uri);
}

ZetNetworkContext* ZetNetworkManager::Context() const {
    // Filled in by OnStartServer for the server's use. A joined client reaches its copy through
    // ZetNetworkContext::Instance instead.
    return m_zetNetworkContext.get();
}

// Creates the shared context and then registers the message handlers. The handlers are registered
// even if the template yields no context, which is why the code that uses Context() tests it for
// null.
void ZetNetworkManager::OnStartServer() {
    engine::GameObject* object = engine::Resources::Instantiate(m_zetNetworkContextTemplate);
    ZetNetworkContext* context = object != nullptr ? object->GetComponent<ZetNetworkContext>() : nullptr;
    if (context == nullptr) {
        engine::Log::Error("ZetNetworkManager: the network context template '" + m_zetNetworkContextTemplate +
                               "' makes no ZetNetworkContext; levels cannot be loaded",
                           *this);
    } else {
        m_zetNetworkContext = context;
        // Stored before Spawn, so the context already holds the host's shop when it is spawned.
        context->ServerSetCurrentShop(::Context::Data().Main().m_unlockedShop);
        engine::DontDestroyOnLoad(*object);
        engine::NetworkServer::Get().Spawn(*object);
    }
    RegisterServerHandlers();
}

// Wraps a load handler in the steps that all load requests share: the server check, the recorded
// event and the start of the load. The signature is copied into a string because the handler
// outlives this call, while a string view owns nothing.
template <engine::NetMessage T>
void ZetNetworkManager::RegisterLoad(std::string_view signature,
                                     std::function<std::optional<LoadTarget>(const T&)> handle) {
    engine::NetworkServer::Get().RegisterHandler<T>(
        [this, signature = std::string(signature), handle](engine::ConnectionToClient& connection,
                                                           const T& message) {
            if (!engine::RequireServer(signature)) {
                return;
            }
            // No target means the request was refused, and a load already under way continues
            // untouched. A target without a scene is accepted all the same, and BeginLoad then
            // runs without a switch.
            std::optional<LoadTarget> target = handle(message);
            engine::EventRecorder::Record("load", {{"event", "request"},
                                                   {"message", MessageName(T::NAME)},
                                                   {"connection", connection.connectionId()},
                                                   {"accepted", target.has_value()}});
            if (target) {
                BeginLoad(std::move(*target));
            }
        });
}

void ZetNetworkManager::RegisterServerHandlers() {
    engine::NetworkServer& server = engine::NetworkServer::Get();
    // Registered directly and not through RegisterLoad, since a ready report must advance the
    // current load, not begin a new one.
    server.RegisterHandler<PlayerReadyMessage>(
        [this](engine::ConnectionToClient&, const PlayerReadyMessage&) {
            if (engine::RequireServer(
                    "System.Void Network.ZetNetworkManager::ServerOnPlayerReady(PlayerReadyMessage)")) {
                ServerOnPlayerReady();
            }
        });
    RegisterLoad<LoadLevelMessage>(
        "System.Void Network.ZetNetworkManager::ServerOnLoadLevel(LoadLevelMessage)",
        [this](const LoadLevelMessage& m) { return ServerOnLoadLevel(m.LevelId); });
    RegisterLoad<LoadSceneMessage>(
        "System.Void Network.ZetNetworkManager::ServerOnLoadScene(LoadSceneMessage)",
        [this](const LoadSceneMessage& m) { return ServerOnLoadScene(m.SceneName); });
    RegisterLoad<LoadGeneratorLevelMessage>(
        "System.Void Network.ZetNetworkManager::ServerOnLoadGeneratorLevel(LoadGeneratorLevelMessage)",
        [this](const LoadGeneratorLevelMessage& m) -> std::optional<LoadTarget> {
            // The generator's values are stored before the target is returned, so they are in
            // place when the scene switch is scheduled.
            if (ZetNetworkContext* context = Context()) {
                context->ServerSetCurrentGenerator(m.LevelNumber, m.Complexity, m.Seed);
            }
            return LoadTarget{std::string(Scenes::GENERATOR)};
        });
    RegisterLoad<ReturnHomeMessage>(
        "System.Void Network.ZetNetworkManager::ServerOnReturnHome(ReturnHomeMessage)",
        [](const ReturnHomeMessage&) -> std::optional<LoadTarget> {
            // The context is left alone, so it still describes the last level played.
            return LoadTarget{std::string(Scenes::HOME)};
        });
    RegisterLoad<LoadLevelAssetMessage>(
        "System.Void Network.ZetNetworkManager::ServerOnLoadLevelAsset(LoadLevelAssetMessage)",
        [this](const LoadLevelAssetMessage& m) { return ServerOnLoadLevelAsset(m.LevelAsset); });
    RegisterLoad<LoadMapEditorLevelMessage>(
        "System.Void Network.ZetNetworkManager::ServerOnLoadMapEditorLevel(LoadMapEditorLevelMessage)",
        [this](const LoadMapEditorLevelMessage& m) -> std::optional<LoadTarget> {
            // Unlike ServerOnLoadLevelAsset, this does not look for the text in the catalogue, so
            // trying a map leaves the current level unchanged.
            if (ZetNetworkContext* context = Context()) {
                context->ServerSetMapEditorLevel(m.LevelAsset);
            }
            return LoadTarget{std::string(Scenes::MAP_TEST)};
        });
}

std::optional<ZetNetworkManager::LoadTarget> ZetNetworkManager::ServerOnLoadLevel(std::int32_t levelId) {
    const LevelItemData* level = ::Context::Instance()->FindLevelViewDataById(levelId);
    // An unknown id is refused before anything is written, so the context keeps describing the
    // previous choice.
    if (level == nullptr) {
        engine::Log::Error("ZetNetworkManager: a client asked for level " + std::to_string(levelId) +
                               ", which the level catalogue lacks; nothing is loaded",
                           *this);
        return std::nullopt;
    }
    if (ZetNetworkContext* context = Context()) {
        context->ServerSetCurrentLevel(level->m_id);
    }
    // A level without a scene of its own is recorded, but nobody moves.
    return LoadTarget{level->m_mapSceneName.empty() ? std::nullopt : std::optional(level->m_mapSceneName)};
}

std::optional<ZetNetworkManager::LoadTarget>
ZetNetworkManager::ServerOnLoadLevelAsset(const std::string& levelAsset) {
    ZetNetworkContext* context = Context();
    if (context != nullptr) {
        // A catalogue level sent as its map text is still that level for every peer's progress.
        const auto& levels = ::Context::LevelViewData().m_items;
        const auto level = std::ranges::find_if(levels, [&levelAsset](const LevelItemData& item) {
            // The whole text has to be equal; a copy that differs by one character counts as no
            // catalogue level. Items without map text are passed over before the comparison reads
            // it.
            return item.m_mapAsset && item.m_mapAsset->text == levelAsset;
        });
        if (level != levels.end()) {
            context->ServerSetCurrentLevel(level->m_id);
        }
        // Has to come after ServerSetCurrentLevel, which sets the load type to Level. In the
        // reverse order a catalogue level sent as text would end up with type Level instead of
        // LevelAsset.
        context->ServerSetLevelAsset(levelAsset);
    }
    return LoadTarget{std::string(Scenes::GAME)};
}

std::optional<ZetNetworkManager::LoadTarget>
ZetNetworkManager::ServerOnLoadScene(const std::string& sceneName) {
    // The name comes straight from a client's message, so it has to be a registered scene. The
    // loader is registered for switching, not for playing, and is refused by name.
    if (!engine::SceneManager::IsRegistered(sceneName) || sceneName == Scenes::SCENE_LOADER) {
        engine::Log::Error("ZetNetworkManager: a client asked for the scene '" + sceneName +
                               "', which is no scene to play; nothing is loaded",
                           *this);
        return std::nullopt;
    }
    return LoadTarget{sceneName};
}

// The common start of each accepted request and of ServerSwitchScene. It makes the ready count and
// the pending routines belong to the new target alone.
void ZetNetworkManager::BeginLoad(LoadTarget target) {
    m_playersReady = 0;
    // The number of connections is fixed here for the whole load: with three connected, the third
    // ready report starts the level.
    m_playersTotal = numConnections();
    // What was pending belonged to the previous request.
    StopRoutine("DelayedSwitchScene");
    // A start still waiting from the previous load would otherwise send its start message into the
    // new one. Both names must match those given to StartRoutine.
    StopRoutine("InitializeLevel");
    // Without a scene the counters are reset and the pending steps cancelled, but everybody stays
    // where they are.
    if (target.scene) {
        m_targetSceneName = std::move(*target.scene);
        StartRoutine("DelayedSwitchScene", DelayedSwitchScene());
    }
}

// Lets server code begin a load without a client's message. The scene name is not checked here as
// it is in ServerOnLoadScene.
void ZetNetworkManager::ServerSwitchScene(std::string sceneName) {
    if (engine::RequireServer("System.Void Network.ZetNetworkManager::ServerSwitchScene(System.String)")) {
        BeginLoad(LoadTarget{std::move(sceneName)});
    }
}

engine::Routine ZetNetworkManager::DelayedSwitchScene() {
    // During this wait a newer request can still stop the routine, so of several quick requests
    // only the last one switches the scene.
    co_await engine::WaitForSecondsRealtime{SWITCH_DELAY};
    engine::EventRecorder::Record(
        "load", {{"event", "switch"}, {"scene", m_targetSceneName}, {"total", m_playersTotal}});
    ServerChangeScene(m_targetSceneName);
}

void ZetNetworkManager::ServerOnPlayerReady() {
    // With a total of 2, the first report gives 1 and nothing happens, the second gives 2 and
    // starts the level, and a third gives 3 and does not start it again.
    ++m_playersReady;
    engine::EventRecorder::Record("load",
                                  {{"event", "ready"}, {"ready", m_playersReady}, {"total", m_playersTotal}});
    // Reports beyond the total wait for the next request.
    if (m_playersReady == m_playersTotal) {
        StartRoutine("InitializeLevel", InitializeLevel());
    }
}

engine::Routine ZetNetworkManager::InitializeLevel() {
    // BeginLoad can stop the routine during this wait; after it, the message reaches the handler
    // that each client registered in OnStartClient.
    co_await engine::WaitForSecondsRealtime{START_DELAY};
    engine::EventRecorder::Record("load", {{"event", "start"}, {"players", m_playersTotal}});
    engine::NetworkServer::Get().SendToAll(GameStartMessage{});
}

void ZetNetworkManager::OnServerConnect(engine::ConnectionToClient& connection) {
    if (ZetNetworkContext* context = Context()) {
        // This replicated count follows joins and leaves, while m_playersTotal stays as it was
        // when the load began.
        context->SetPlayersCount(context->PlayersCount() + 1);
    }
    // A newcomer gets a start message of its own, so it does not depend on the next full round of
    // ready reports.
    connection.Send(GameStartMessage{});
}

void ZetNetworkManager::OnServerDisconnect(engine::ConnectionToClient& /*connection*/) {
    if (ZetNetworkContext* context = Context()) {
        context->SetPlayersCount(context->PlayersCount() - 1);
    }
}

void ZetNetworkManager::OnStartClient() {
    // Registered as the client starts rather than once it has joined: the server's first start
    // message travels right behind its welcome, before a joining client has loaded the scene.
    engine::NetworkClient::Get().RegisterHandler<GameStartMessage>(
        [this](engine::NetworkConnection&, const GameStartMessage&) { OnGameReady.Invoke(); });
}

void ZetNetworkManager::OnClientConnect() {
    ClientTryCreatePlayerForScene(networkSceneName());
}

void ZetNetworkManager::OnClientDisconnect() {
    // An offline game is already what the fallback would start, so only the host and client modes
    // need it.
    if (m_networkType != ZetNetworkType::Offline) {
        StartRoutine("FallBackOffline", FallBackOffline());
    }
}

engine::Routine ZetNetworkManager::FallBackOffline() {
    // Real time: a level that waits for its start is frozen, and game time would never come.
    co_await engine::WaitForSecondsRealtime{OFFLINE_DELAY};
    // If the offline start fails, no scene is changed and this routine does not try again.
    if (ZetStartOffline()) {
        // The level played was the lost host's; alone, the player starts again at home.
        ServerChangeScene(std::string(Scenes::HOME));
    }
}

void ZetNetworkManager::OnClientSceneChanged() {
    if (!engine::RequireClient("System.Void Network.ZetNetworkManager::OnClientSceneChanged()")) {
        return;
    }
    ZetDebug::Log(*this, "OnClientSceneChanged");
    // The scene just loaded; on the host the server's name for it is the fresh one.
    ClientTryCreatePlayerForScene(networkSceneName());
}

// Called after connecting and again after each scene change, so that a player is requested for the
// scene the client is in now.
void ZetNetworkManager::ClientTryCreatePlayerForScene(const std::string& sceneName) {
    if (!engine::RequireClient(
            "System.Void Network.ZetNetworkManager::ClientTryCreatePlayerForScene(System.String)")) {
        return;
    }
    // The loader shows a progress bar and nothing to stand on; the editor's map stands still.
    if (sceneName != Scenes::MAP_EDITOR && sceneName != Scenes::SCENE_LOADER) {
        // The result is not looked at and nothing is repeated here; PlayerSpawnRequest is the one
        // that keeps trying in scenes that contain it.
        engine::NetworkClient::Get().AddPlayer();
    }
}

// Reports the handshake's progress as the server counts it; what is being played is described by
// the context.
void ZetNetworkManager::Describe(nlohmann::json& out) const {
    out["networkType"] = NetworkTypeName(m_networkType);
    out["playersReady"] = m_playersReady;
    out["playersTotal"] = m_playersTotal;
    out["targetScene"] = m_targetSceneName;
}

} // namespace Network
