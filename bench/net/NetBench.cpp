// bench_net: a host and a client process on loopback with 50 networked objects moving on the host.
// Prints what the host sends the client per second (messages and bytes handed to the transport,
// before UDP and ENet headers) and the median round trip of a Cmd answered by an Rpc, measured at
// the client's frame boundaries of a 60 Hz loop.
//
//   bench_net [--seconds S] [--objects N]

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"
#include "engine/net/NetworkIdentity.hpp"
#include "engine/net/NetworkManager.hpp"
#include "engine/net/NetworkSystem.hpp"
#include "engine/net/NetworkTransform.hpp"
#include "engine/net/UdpSocket.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
// The delta handed to each RunFrame; Pace keeps the wall clock at the same rate.
constexpr float FRAME = 1.0f / 60.0f;

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// Client side: pings in flight and the round trips measured, kept apart from the object, which
// goes when the host ends the game.
std::map<std::uint32_t, Clock::time_point> g_sent;
std::vector<double> g_roundTrips;

// A ping travels CmdPing on the client, ServerPing on the host, then ClientPong back on the
// client, carrying the same id all the way so that the answer finds its send time.
class PingProbe final : public engine::NetworkBehaviour {
public:
    void CmdPing(std::uint32_t id) { SendCommand(s_cmdPing, id); }

    static const engine::RemoteCall s_cmdPing;
    static const engine::RemoteCall s_rpcPong;

private:
    void ServerPing(std::uint32_t id) { SendRpc(s_rpcPong, id); }
    void ClientPong(std::uint32_t id) {
        // An id that is not waiting is ignored, so each ping gives at most one round trip. The
        // host process never fills g_sent, so a pong run there records nothing.
        if (const auto found = g_sent.find(id); found != g_sent.end()) {
            g_roundTrips.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - found->second).count());
            g_sent.erase(found);
        }
    }
};

// Both calls are registered during static initialization, before main forks, so the host and the
// client start with the same registrations.
const engine::RemoteCall PingProbe::s_cmdPing = RegisterCommand<PingProbe>(
    "CmdPing", &PingProbe::ServerPing, {false, engine::NetChannel::Reliable, true});
// Answered on arrival: the round trip of the transport, not of the moving object's timeline.
const engine::RemoteCall PingProbe::s_rpcPong = RegisterRpc<PingProbe>(
    "RpcPong", &PingProbe::ClientPong, {true, engine::NetChannel::Reliable, true, false});

// Moves a fixed deadline on instead of sleeping a fixed time, so the work of a frame does not add
// to its length. After a late frame the following sleeps are shorter, or return at once, until the
// loop has caught up.
void Pace(Clock::time_point& next) {
    next += std::chrono::microseconds(16667);
    std::this_thread::sleep_until(next);
}

// Needs a live Engine, which both callers create first. Both sides register the same "Mover"
// template, since the host spawns it and the client looks for its PingProbe.
engine::NetworkManager& MakeManager(std::uint16_t port) {
    engine::Resources::RegisterTemplate("Mover", [](engine::GameObject& root) {
        root.AddComponent<engine::NetworkIdentity>();
        root.AddComponent<PingProbe>();
        root.AddComponent<engine::NetworkTransform>();
    });
    engine::GameObject& object = engine::GameObject::Create("NetworkManager");
    auto& manager = object.AddComponent<engine::NetworkManager>();
    manager.m_bindAddress = "127.0.0.1";
    manager.m_port = port;
    manager.m_maxConnections = 2;
    return manager;
}

// Plays the host: moves the objects on every frame and measures what goes to the one remote
// client, from the frame it is seen ready until `seconds` later. Returns 1 when it cannot listen
// or the client leaves too early.
int RunHost(std::uint16_t port, double seconds, int objectCount) {
    engine::Engine engine(
        engine::EngineConfig{true, std::filesystem::temp_directory_path() / "zet_bench_net_host"});
    engine::Log::SetConsoleEnabled(false);
    if (!MakeManager(port).StartHost()) {
        std::fprintf(stderr, "bench_net: the host could not listen on port %u\n", port);
        return 1;
    }
    std::vector<engine::GameObject*> movers;
    for (int i = 0; i < objectCount; ++i) {
        movers.push_back(
            engine::Resources::Instantiate("Mover", engine::Vector3{static_cast<float>(i), 0, 0}));
        engine::NetworkServer::Get().Spawn(*movers.back());
    }
    const auto start = Clock::now();
    auto next = start;
    std::uint32_t remoteId = 0;
    std::uint64_t messages0 = 0, bytes0 = 0;
    double measureStart = 0;
    double measureEnd = -1;
    std::uint64_t messages = 0, bytes = 0;
    // Serves until the client has finished its own measurement and left.
    while (Seconds(start) < seconds + 8.0) {
        const double t = Seconds(start);
        for (std::size_t i = 0; i < movers.size(); ++i) {
            const float phase = static_cast<float>(t) + static_cast<float>(i);
            // Each object circles its own point (i, 0) with radius 1, shifted in phase by its
            // index, so all of them change position on every frame.
            movers[i]->transform().setPosition({static_cast<float>(i) + std::cos(phase), std::sin(phase), 0});
        }
        engine.RunFrame(FRAME);
        // Looked up again after every frame, because the connection may have gone during it. While
        // `remoteId` is 0 the result is not used.
        const engine::ConnectionToClient* remote = engine::NetworkServer::Get().FindConnection(remoteId);
        if (remoteId == 0) {
            for (const auto& [id, connection] : engine::NetworkServer::Get().connections()) {
                // The host's own player is a connection too and is passed over. The counters are
                // noted once the remote one is ready, so what it was sent before that is
                // subtracted from the result.
                if (!connection->isLocal() && connection->isReady()) {
                    remoteId = id;
                    remote = connection.get();
                    messages0 = remote->link().messagesSent;
                    bytes0 = remote->link().bytesSent;
                    measureStart = t;
                }
            }
        } else if (remote == nullptr) {
            // The client has left. If that happens before the window is full, `measureEnd` is
            // still -1 and the run is reported as failed below.
            break;
        } else if (measureEnd < 0 && t - measureStart >= seconds) {
            // Set once, on the first frame at or past the requested time. The totals then stay
            // fixed while the loop keeps serving, and the rates divide by the real window rather
            // than by `seconds`.
            measureEnd = t;
            messages = remote->link().messagesSent - messages0;
            bytes = remote->link().bytesSent - bytes0;
        }
        Pace(next);
    }
    if (measureEnd < 0) {
        std::fprintf(stderr, "bench_net: the client did not stay connected for the measurement\n");
        return 1;
    }
    const double window = measureEnd - measureStart;
    std::printf("objects moving: %d\n", objectCount);
    std::printf("host to client: %.0f messages/s, %.0f bytes/s (payload handed to ENet)\n",
                static_cast<double>(messages) / window, static_cast<double>(bytes) / window);
    std::fflush(stdout);
    return 0;
}

// Plays the client: connects, waits for a spawned probe, pings it for `seconds` and prints the
// median. Returns 1 when no answer came back, which also covers a connection that was never made.
int RunClient(std::uint16_t port, double seconds) {
    engine::Engine engine(
        engine::EngineConfig{true, std::filesystem::temp_directory_path() / "zet_bench_net_client"});
    engine::Log::SetConsoleEnabled(false);
    engine::NetworkManager& manager = MakeManager(port);
    const auto start = Clock::now();
    auto next = start;
    // The host may still be starting: try to connect for a few seconds.
    while (!manager.StartClient("enet://127.0.0.1:" + std::to_string(port)) && Seconds(start) < 3.0) {
        Pace(next);
    }
    engine::Ref<PingProbe> probe;
    std::uint32_t nextPing = 0;
    double lastPing = 0;
    double measureStart = -1;
    while (Seconds(start) < seconds + 5.0) {
        engine.RunFrame(FRAME);
        if (measureStart < 0 && engine::NetworkClient::Get().isReady()) {
            const auto probes = engine::FindObjectsOfType<PingProbe>();
            // The probe must have its network id before a command can be sent through it. One
            // probe is pinged; the other objects are there as load.
            if (!probes.empty() && probes.front()->netId() != 0) {
                probe = probes.front();
                measureStart = Seconds(start);
            }
        }
        // 50 ms is about three frames, so a default run of 3 s sends at most about 60 pings.
        if (probe && Seconds(start) - lastPing >= 0.05) {
            lastPing = Seconds(start);
            // The time is stored before the command goes out, so the answer always finds its
            // entry. Ids start at 1.
            g_sent[++nextPing] = Clock::now();
            probe->CmdPing(nextPing);
        }
        // Pings still unanswered at this point are left out of the result.
        if (measureStart >= 0 && Seconds(start) - measureStart >= seconds) {
            break;
        }
        Pace(next);
    }
    if (g_roundTrips.empty()) {
        std::fprintf(stderr, "bench_net: no round trip was measured\n");
        return 1;
    }
    std::vector<double> trips = g_roundTrips;
    std::sort(trips.begin(), trips.end());
    // The element at half the count is printed: of 60 sorted trips, index 30, the upper of the two
    // middle ones.
    std::printf("Cmd/Rpc round trip: median %.1f ms over %zu pairs (60 Hz frames on both sides)\n",
                trips[trips.size() / 2], trips.size());
    // This process ends through _exit, which does not flush stdio, so the line would be lost
    // without this when the output is a pipe or a file.
    std::fflush(stdout);
    manager.StopClient();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    double seconds = 3.0;
    int objects = 50;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--seconds") {
            seconds = std::stod(argv[i + 1]);
        } else if (arg == "--objects") {
            objects = std::stoi(argv[i + 1]);
        }
    }
    std::uint16_t port = 0;
    {
        // Port 0 lets the system choose a free port. The block ends the socket's life before the
        // host binds the same number.
        engine::UdpSocket probe;
        if (!probe.Open("127.0.0.1", 0, false)) {
            std::fprintf(stderr, "bench_net: no free loopback port\n");
            return 1;
        }
        port = probe.localPort();
    }
    // The fork comes before any Engine exists, so each process builds its own and shares none of
    // its state. The child becomes the client and waits 200 ms to give the host a head start.
    const pid_t child = fork();
    if (child == 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        _exit(RunClient(port, seconds));
    }
    const int hostResult = RunHost(port, seconds, objects);
    int status = 0;
    waitpid(child, &status, 0);
    // A failure of the host takes precedence over the client's exit code, and a client ended by a
    // signal counts as 1.
    return hostResult != 0 ? hostResult : (WIFEXITED(status) ? WEXITSTATUS(status) : 1);
}
