// net_peer: one peer of a multi-process network test. It runs a headless engine with a small
// networked object ("Probe": replicated score and label, an owned command, an rpc, a transform
// synchroniser) and writes what it sees as JSON lines, so a test can run a host and clients as
// separate processes on loopback and compare their logs.
//
//   net_peer --role host --port P [--max N] [--scenario play|idle] [--discover-port D] --events FILE
//   net_peer --role client --port P [--forge] --events FILE
//   net_peer --role client --discover-port D --events FILE
//
// Every run is bounded by --seconds (default 20) and ends by itself.

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"
#include "engine/core/TypeName.hpp"
#include "engine/net/NetworkDiscovery.hpp"
#include "engine/net/NetworkIdentity.hpp"
#include "engine/net/NetworkManager.hpp"
#include "engine/net/NetworkMessages.hpp"
#include "engine/net/NetworkStartPosition.hpp"
#include "engine/net/NetworkSystem.hpp"
#include "engine/net/NetworkTransform.hpp"
#include "engine/net/SyncVar.hpp"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

namespace {

// Shared by everything in the process that reports an event. main sets both before the engine
// exists, so no event can come earlier.
std::ofstream g_events;
std::string g_peer;

// Takes the line by value in order to add the peer and frame to it. Each event is a single JSON
// object on its own line, which is what the reading side splits on.
void Emit(nlohmann::json line) {
    line["peer"] = g_peer;
    line["frame"] = engine::Time::frameCount();
    // Flushed at every line because the test reads the log while this process runs, and may kill
    // it at any moment.
    g_events << line.dump() << "\n" << std::flush;
}

// The networked object under test. CmdAdd travels to the server and runs there as ServerAdd, which
// changes m_score; the change then shows up as a hook event on the peers. RpcHello goes the other
// way and ends in ClientHello.
class PeerProbe final : public engine::NetworkBehaviour {
public:
    engine::SyncVar<std::int32_t> m_score{
        this, 0, [this](std::int32_t was, std::int32_t now) { Hook("score", was, now); }};
    engine::SyncVar<std::string> m_label{
        this, "", [this](const std::string& was, const std::string& now) { Hook("label", was, now); }};

    void CmdAdd(std::int32_t amount) { SendCommand(s_cmdAdd, amount); }
    void RpcHello(const std::string& text) { SendRpc(s_rpcHello, text); }

    // Runs on the peer that owns the player. The position shows which scene's start spot was used,
    // and the amount 5 marks the honest command, as opposed to the 100 that Forge sends.
    void OnStartLocalPlayer() override {
        const engine::Vector3 p = transform().position();
        Emit({{"event", "local_player"}, {"netId", netId()}, {"x", p.x}, {"y", p.y}});
        CmdAdd(5);
    }

    static const engine::RemoteCall s_cmdAdd;
    static const engine::RemoteCall s_rpcHello;

private:
    template <class T> void Hook(const char* name, const T& was, const T& now) {
        Emit({{"event", "hook"}, {"var", name}, {"netId", netId()}, {"old", was}, {"new", now}});
    }
    // Reached only through the registered command, so there is a sender to name. A first command
    // of 5 takes the score from 0 to 5.
    void ServerAdd(std::int32_t amount) {
        m_score = m_score.get() + amount;
        Emit({{"event", "cmd"},
              {"netId", netId()},
              {"amount", amount},
              {"from", commandSender()->connectionId()}});
    }
    // Logs where this peer shows the object at the moment the rpc runs, so that it can be compared
    // with the position named in the text.
    void ClientHello(const std::string& text) {
        Emit({{"event", "rpc"}, {"netId", netId()}, {"text", text}, {"x", transform().position().x}});
    }
};

// Registered during static initialisation, before main. Forge computes its hash from the same type
// and the name "CmdAdd", so renaming it here alone would make the forged call miss this command.
const engine::RemoteCall PeerProbe::s_cmdAdd = RegisterCommand<PeerProbe>("CmdAdd", &PeerProbe::ServerAdd);
const engine::RemoteCall PeerProbe::s_rpcHello = RegisterRpc<PeerProbe>("RpcHello", &PeerProbe::ClientHello);

class PeerManager final : public engine::NetworkManager {
public:
    void OnServerAddPlayer(engine::ConnectionToClient& connection) override {
        // The base class must run first, because the connection's player is looked up right after
        // it. Without a player the identity is null and there is nothing to label.
        NetworkManager::OnServerAddPlayer(connection);
        if (connection.identity() != nullptr) {
            // This label is how Forge tells players from the crate, the mover and the unlabelled
            // scene probe.
            connection.identity()->GetComponent<PeerProbe>()->m_label = "player";
        }
    }
    // A player is requested on connecting and again after each scene change. The host script
    // counts on this, as it waits for remote players in both the arena and the field.
    void OnClientConnect() override { engine::NetworkClient::Get().AddPlayer(); }
    void OnClientSceneChanged() override { engine::NetworkClient::Get().AddPlayer(); }
};

class EventSink final : public engine::LogSink {
public:
    void Write(const engine::LogRecord& record) override {
        // Info records are left out to keep the event log small. Warnings and errors must get
        // through, since the test looks for the host's errors about forged calls.
        if (record.level != engine::LogLevel::Info) {
            Emit({{"event", "log"}, {"level", engine::LogLevelName(record.level)}, {"text", record.message}});
        }
    }
};

// Every peer runs this whatever its role, so host and clients know the same template and scene
// names.
void RegisterContent() {
    engine::Resources::RegisterTemplate("Probe", [](engine::GameObject& root) {
        root.AddComponent<engine::NetworkIdentity>();
        // Forge addresses the probe with component index 0, so the order of the components matters
        // here.
        root.AddComponent<PeerProbe>();
        root.AddComponent<engine::NetworkTransform>();
    });
    engine::SceneManager::Register("Lobby", [](engine::Scene&) {});
    const auto arena = [](engine::Vector3 start) {
        // The inner function runs later, when the scene is loaded, and so holds its own copy of
        // the start position.
        return [start](engine::Scene&) {
            engine::GameObject& spot = engine::GameObject::Create("Start");
            spot.transform().setPosition(start);
            spot.AddComponent<engine::NetworkStartPosition>();
            engine::Resources::Instantiate("Probe", engine::Vector3{1, 1, 0})->setName("SceneProbe");
        };
    };
    // The two start spots differ so that a player's position tells which scene it was spawned in:
    // (5, 2) or (-3, 4).
    engine::SceneManager::Register("Arena", arena({5, 2, 0}));
    engine::SceneManager::Register("Field", arena({-3, 4, 0}));
}

// A port of 0 lets the host take whichever is free and report it in the listening event. A
// discoverPort of 0 means that discovery is not used.
struct Options {
    std::string role = "host";
    std::string scenario = "play";
    std::uint16_t port = 0;
    int maxConnections = 3;
    std::uint32_t timeoutMs = 1000;
    std::uint16_t discoverPort = 0;
    bool forge = false;
    double seconds = 20.0;
    std::string events;
    std::string dataDir; // the persistent data folder, inside the test's own folder
};

Options Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Advances the loop's own index, so a value is not read again as an option. With nothing
        // left it gives an empty string.
        const auto next = [&] { return i + 1 < argc ? std::string(argv[++i]) : std::string(); };
        if (arg == "--role")
            options.role = next();
        else if (arg == "--scenario")
            options.scenario = next();
        else if (arg == "--port")
            options.port = static_cast<std::uint16_t>(std::stoi(next()));
        else if (arg == "--max")
            options.maxConnections = std::stoi(next());
        else if (arg == "--timeout-ms")
            options.timeoutMs = static_cast<std::uint32_t>(std::stoi(next()));
        else if (arg == "--discover-port")
            options.discoverPort = static_cast<std::uint16_t>(std::stoi(next()));
        else if (arg == "--forge")
            options.forge = true;
        else if (arg == "--seconds")
            options.seconds = std::stod(next());
        else if (arg == "--events")
            options.events = next();
        else if (arg == "--data-dir")
            options.dataDir = next();
    }
    return options;
}

// Null when no such probe exists, which is normal before the mover has spawned and after it is
// destroyed. Probes with net id 0 are skipped as not being networked objects yet.
PeerProbe* FindProbe(const std::string& label) {
    for (PeerProbe* probe : engine::FindObjectsOfType<PeerProbe>()) {
        if (probe->netId() != 0 && probe->m_label.get() == label) {
            return probe;
        }
    }
    return nullptr;
}

int CountReadyRemote() {
    int ready = 0;
    for (const auto& [id, connection] : engine::NetworkServer::Get().connections()) {
        // The host's own connection is local and must not count, or the script would move on one
        // client too early.
        ready += (!connection->isLocal() && connection->isReady()) ? 1 : 0;
    }
    return ready;
}

int CountRemotePlayers() {
    int players = 0;
    for (const auto& [id, connection] : engine::NetworkServer::Get().connections()) {
        // Separate from readiness, because a client can be ready before its player has been
        // created.
        players += (!connection->isLocal() && connection->identity() != nullptr) ? 1 : 0;
    }
    return players;
}

// The host's scenario, one step per phase; each waits for its condition, acts and moves on.
class HostScript {
public:
    explicit HostScript(PeerManager& manager) : m_manager(manager) {}

    // False once the scenario is over.
    bool Step(double now) {
        switch (m_phase) {
        case 0: // first client in the lobby: everybody to the arena
            if (CountReadyRemote() >= 1) {
                Next(now, [&] { m_manager.ServerChangeScene("Arena"); });
            }
            break;
        case 1: // first client ready in the arena with its player: a crate with state, before the late joiner
            if (CountReadyRemote() >= 1 && CountRemotePlayers() >= 1) {
                Next(now, [&] {
                    engine::GameObject* crate =
                        engine::Resources::Instantiate("Probe", engine::Vector3{0, 0, 0});
                    engine::NetworkServer::Get().Spawn(*crate);
                    auto* probe = crate->GetComponent<PeerProbe>();
                    probe->m_label = "crate";
                    probe->m_score = 7;
                });
            }
            break;
        case 2: // the late joiner is in: everybody to the field
            // The earlier client alone satisfies a count of one, so two are needed here. The half
            // second runs from when the crate was spawned.
            if (CountReadyRemote() >= 2 && now - m_since > 0.5) {
                Next(now, [&] { m_manager.ServerChangeScene("Field"); });
            }
            break;
        case 3: // both ready in the field with players: a moving object, an rpc, a partial update
            if (CountReadyRemote() >= 2 && CountRemotePlayers() >= 2) {
                Next(now, [&] {
                    engine::GameObject* mover =
                        engine::Resources::Instantiate("Probe", engine::Vector3{0, 0, 0});
                    engine::NetworkServer::Get().Spawn(*mover);
                    // Kept across phases. It is used until phase 5 destroys the object, and no
                    // later phase may touch it.
                    m_mover = mover->GetComponent<PeerProbe>();
                    m_mover->m_label = "mover";
                });
            }
            break;
        case 4:
            // The pause separates the score change from the spawn. The label is already out by
            // then, so the score has to travel as an update of its own.
            if (now - m_since > 0.3) {
                Next(now, [&] {
                    m_mover->RpcHello("hello");
                    m_mover->m_score = 3;
                    m_moveStart = now;
                });
            }
            break;
        case 5: { // ten world units in one second, with an rpc naming where it is halfway, then the end
            // Capped at 1, so the object stops exactly at x = 10. After 0.25 s it stands at 2.5.
            const double t = std::min(1.0, (now - m_moveStart) / 1.0);
            m_mover->transform().setPosition({static_cast<float>(10.0 * t), 0, 0});
            // Sent once, in the first frame at or past the halfway point. With t = 0.51 the text
            // is "at 5.100000".
            if (t >= 0.5 && !m_saidWhere) {
                m_saidWhere = true;
                m_mover->RpcHello("at " + std::to_string(m_mover->transform().position().x));
            }
            // The object rests at 10 for another half second, which gives clients that show it
            // with a delay time to reach the end before it is destroyed.
            if (t >= 1.0 && now - m_moveStart > 1.5) {
                Next(now, [&] { engine::NetworkServer::Get().Destroy(m_mover->gameObject()); });
            }
            break;
        }
        case 6:
            // Leaves the clients half a second to receive the destruction. Returning false then
            // ends the main loop and stops the host.
            if (now - m_since > 0.5) {
                Emit({{"event", "done"}});
                return false;
            }
            break;
        }
        return true;
    }

private:
    // The action comes before the event, so whoever reads phase 2 in the log can rely on the crate
    // having been spawned. The number is that of the phase being entered.
    template <class Action> void Next(double now, Action action) {
        action();
        Emit({{"event", "phase"}, {"phase", ++m_phase}});
        m_since = now;
    }

    PeerManager& m_manager;
    int m_phase = 0;
    double m_since = 0.0;
    double m_moveStart = 0.0;
    PeerProbe* m_mover = nullptr;
    bool m_saidWhere = false;
};

// A client that misbehaves once it sees another player: a command on an object it does not own,
// a message with an unknown id and a command for an object that does not exist.
bool Forge() {
    engine::NetworkClient& client = engine::NetworkClient::Get();
    for (PeerProbe* probe : engine::FindObjectsOfType<PeerProbe>()) {
        // Needs another peer's player. While there is none the function returns false, and main
        // tries again at the next frame.
        if (probe->m_label.get() != "player" || probe->isLocalPlayer()) {
            continue;
        }
        engine::NetWriter arguments;
        // No honest command carries 100, so a "cmd" event with that amount would prove that the
        // forged call ran.
        arguments.WriteVarInt(100);
        engine::NetCall command{probe->netId(),
                                0,
                                engine::RemoteCallRegistry::HashOf(engine::TypeName<PeerProbe>(), "CmdAdd"),
                                engine::NetworkBehaviour::callTime(),
                                {arguments.bytes().begin(), arguments.bytes().end()}};
        client.SendCall(command, engine::NetChannel::Reliable);
        // The same call again, now for an object id that the host does not know.
        command.netId = 99999;
        client.SendCall(command, engine::NetChannel::Reliable);
        // The first two bytes are the message id, low byte first: 0xEF, 0xBE reads as 0xbeef. The
        // other three are payload.
        const std::uint8_t garbage[] = {0xEF, 0xBE, 1, 2, 3};
        client.connection()->SendMessage(garbage, engine::NetChannel::Reliable);
        Emit({{"event", "forged"}, {"target", probe->netId()}});
        return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    const Options options = Parse(argc, argv);
    g_peer = options.role;
    g_events.open(options.events);
    engine::Engine engine({.headless = true, .dataDirectory = options.dataDir});
    engine::Log::SetConsoleEnabled(false);
    // Added before any networking starts, so that warnings and errors from start-up reach the
    // event log too.
    engine::Log::AddSink(std::make_shared<EventSink>());
    // Must precede LoadScene, which looks up "Lobby" by its registered name.
    RegisterContent();
    engine.scenes().LoadScene("Lobby");

    engine::GameObject& managerObject = engine::GameObject::Create("NetworkManager");
    PeerManager& manager = managerObject.AddComponent<PeerManager>();
    auto& discovery = managerObject.AddComponent<engine::NetworkDiscovery>();
    manager.m_playerTemplate = "Probe";
    manager.m_bindAddress = "127.0.0.1";
    manager.m_port = options.port;
    manager.m_maxConnections = options.maxConnections;
    manager.m_timeoutMs = options.timeoutMs;
    // Loopback for both addresses keeps the discovery traffic on this machine.
    discovery.m_settings.bindAddress = "127.0.0.1";
    discovery.m_settings.broadcastAddress = "127.0.0.1";
    discovery.m_settings.port = options.discoverPort;
    discovery.m_settings.requestInterval = 0.1;

    // Turns the engine's own notifications into events. Names the tests wait for, such as
    // connected, refused and scene_ready, come from here and not from the probe.
    const auto notifications =
        engine::NetworkSystem::Get().notifications.Add([](const engine::NetworkNotification& n) {
            Emit({{"event", std::string(engine::NotificationName(n.kind))},
                  {"side", std::string(n.side)},
                  {"connection", n.connectionId},
                  {"netId", n.netId},
                  {"text", n.text}});
        });
    // The callback only sets a flag. The loop reads it at the start of its next turn, so the
    // running frame is finished before anything is shut down.
    bool leave = false;
    const auto disconnected =
        engine::NetworkClient::Get().disconnected.Add([&leave](engine::DisconnectReason) { leave = true; });
    const auto found = discovery.OnServerFound.Add([&](const engine::DiscoveryResponse& response) {
        Emit({{"event", "server_found"}, {"uri", response.uri}, {"serverId", response.serverId}});
        // Stopped before joining, so that further answers do not start the client a second time.
        discovery.StopDiscovery();
        manager.StartClient(response.uri);
    });

    bool ok = true;
    if (options.role == "host") {
        ok = manager.StartHost();
        if (ok && options.discoverPort != 0) {
            ok = discovery.AdvertiseServer();
        }
    } else if (options.discoverPort != 0) {
        ok = discovery.StartDiscovery();
    } else {
        ok = manager.StartClient("enet://127.0.0.1:" + std::to_string(options.port));
    }
    if (!ok) {
        Emit({{"event", "start_failed"}});
        return 1;
    }
    // Reports the port really in use, which the test needs in order to start clients when it
    // passed port 0.
    if (options.role == "host") {
        Emit({{"event", "listening"}, {"port", engine::NetworkServer::Get().port()}});
    }

    HostScript script(manager);
    bool forged = false;
    constexpr float FRAME = 1.0f / 60.0f;
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        // The time limit is measured on the real clock, so the process ends even if its peers
        // never appear.
        const double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (now > options.seconds || leave) {
            break;
        }
        engine.RunFrame(FRAME);
        // An idle host skips the script and keeps running until the time limit.
        if (options.role == "host" && options.scenario == "play" &&
            !script.Step(engine::Time::unscaledTimeAsDouble())) {
            break;
        }
        if (options.role == "client") {
            // In the last scene, where the other players stay put long enough to be targets.
            if (options.forge && !forged && engine::NetworkClient::Get().localPlayer() != nullptr &&
                engine::NetworkClient::Get().sceneName() == "Field") {
                forged = Forge();
            }
            // One position per frame for as long as the mover exists. The test judges the
            // smoothness of the motion from this series.
            if (PeerProbe* mover = FindProbe("mover")) {
                Emit({{"event", "pos"}, {"x", mover->transform().position().x}});
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    manager.StopHost();
    // A few more frames after stopping let the shutdown be processed, and events it raises still
    // land before the final exit line.
    for (int i = 0; i < 5; ++i) {
        engine.RunFrame(FRAME);
    }
    Emit({{"event", "exit"}});
    return 0;
}
