#pragma once
// Starts and stops the game's network games and runs the load protocol. Every game is one: alone, the
// device is a host that admits nobody else; hosting, it admits one more device; joined, it plays on
// another device's host.
//
// Any peer asks the server to load something with a typed message (a level, a level as map text, a
// generated level, a map to try, a scene, the way home). The server records the choice in the network
// context, which every peer sees, switches every peer to the target scene 0.25 s later, counts the
// ready reports of the level scenes and, once every connection has reported, tells every client
// 0.25 s later that the game starts. Both waits count real time, so they run while a level waits
// frozen. A new request during a wait replaces what was pending: one switch, to the newer target.
//
// A client that loses its host comes back alone, at home, 0.25 s of real time later.

#include "game/network/ZetNetworkType.hpp"

#include "engine/core/Event.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/net/NetMessage.hpp"
#include "engine/net/NetworkManager.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Network {

class ZetNetworkContext;
class ZetNetworkManagerHud;

class ZetNetworkManager : public engine::NetworkManager {
public:
    // Real seconds between a request and the switch, and between the last ready report and the start.
    static constexpr float SWITCH_DELAY = 0.25f;
    static constexpr float START_DELAY = 0.25f;
    // Real seconds between a lost host and playing alone again.
    static constexpr float OFFLINE_DELAY = 0.25f;
    static constexpr int OFFLINE_CONNECTIONS = 1;
    // The host's own client and one other device.
    static constexpr int HOST_CONNECTIONS = 2;

    // Setting: the object template of the network context.
    std::string m_zetNetworkContextTemplate;
    // Settings: the debug overlay with raw start buttons, switched off when the manager starts unless
    // it is to be shown.
    engine::Ref<ZetNetworkManagerHud> m_zetNetworkManagerHud;
    bool m_showNetworkManagerHud = false;

    // Raised on a client when the server says the game starts.
    engine::Event<> OnGameReady;

    static ZetNetworkManager* Instance();
    // The surviving manager object of a run, with the game's templates for the network context and
    // the players; it starts playing alone when it starts unless a host or client was started first.
    static ZetNetworkManager& Create();

    ZetNetworkType NetworkType() const { return m_networkType; }
    int PlayersReady() const { return m_playersReady; }
    int PlayersTotal() const { return m_playersTotal; }
    const std::string& TargetSceneName() const { return m_targetSceneName; }

    // Each stops what runs first. False when the host or client could not start. A host advertises
    // itself to searching devices through the manager's discovery component.
    bool ZetStartOffline();
    bool ZetStartHost();
    bool ZetStartClient(std::string_view uri);

    // Server: every peer goes to `sceneName` after the switch delay, as a load request would have it.
    void ServerSwitchScene(std::string sceneName);
    // Client: asks for this client's player object, except in the map editor and the loader.
    void ClientTryCreatePlayerForScene(const std::string& sceneName);

    void Start() override;
    void OnStartServer() override;
    void OnServerConnect(engine::ConnectionToClient& connection) override;
    void OnServerDisconnect(engine::ConnectionToClient& connection) override;
    void OnStartClient() override;
    void OnClientConnect() override;
    void OnClientDisconnect() override;
    void OnClientSceneChanged() override;
    void Describe(nlohmann::json& out) const override;

private:
    // What a load request asks for: the scene everybody goes to, or none to stay (the request is
    // still a new load). A refused request is no load at all.
    struct LoadTarget {
        std::optional<std::string> scene;
    };

    // Registers a load request's server handler: the server-only guard, the event record, then
    // `handle`, whose answer starts the load.
    template <engine::NetMessage T>
    void RegisterLoad(std::string_view signature, std::function<std::optional<LoadTarget>(const T&)> handle);
    void RegisterServerHandlers();
    std::optional<LoadTarget> ServerOnLoadLevel(std::int32_t levelId);
    std::optional<LoadTarget> ServerOnLoadLevelAsset(const std::string& levelAsset);
    std::optional<LoadTarget> ServerOnLoadScene(const std::string& sceneName);
    void ServerOnPlayerReady();
    // Resets the ready count for a new load and starts the switch to the target's scene, if any.
    void BeginLoad(LoadTarget target);
    ZetNetworkContext* Context() const;
    // Stops answering other devices' searches (and any search of this device).
    void StopAdvertising() const;

    engine::Routine DelayedSwitchScene();
    engine::Routine InitializeLevel();
    engine::Routine FallBackOffline();

    int m_playersReady = 0;
    int m_playersTotal = 0;
    std::string m_targetSceneName;
    engine::Ref<ZetNetworkContext> m_zetNetworkContext;
    ZetNetworkType m_networkType = ZetNetworkType::Offline;
};

} // namespace Network
