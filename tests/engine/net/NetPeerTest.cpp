// Runs real peers as separate net_peer processes on 127.0.0.1 and checks their event logs.

#include "engine/net/UdpSocket.hpp"

#include "tests/support/ChildProcess.hpp"
#include "tests/support/TestFolder.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using Json = nlohmann::json;

// One net_peer process and its event log.
class Peer {
public:
    // The members are built in declaration order: the folder first, then the log path inside it,
    // then the process that is given both.
    Peer(const std::string& name, std::vector<std::string> args)
        : m_log(m_folder / (name + ".jsonl")),
          m_process(Arguments(std::move(args), m_log, m_folder / (name + "-data")),
                    m_folder / (name + ".txt")) {}

    std::vector<Json> Events() const {
        std::vector<Json> events;
        std::ifstream in(m_log);
        std::string line;
        while (std::getline(in, line)) {
            // The peer may be in the middle of writing a line. Parsing without exceptions lets
            // such a fragment be dropped; a later call reads it whole.
            if (auto json = Json::parse(line, nullptr, false); !json.is_discarded()) {
                events.push_back(std::move(json));
            }
        }
        return events;
    }
    // Reads the file anew on each call, so the result reflects what the peer has written up to
    // now, in log order.
    std::vector<Json> Events(const std::string& event) const {
        std::vector<Json> found;
        for (Json& e : Events()) {
            if (e["event"] == event) {
                found.push_back(std::move(e));
            }
        }
        return found;
    }
    // Waits (at most `seconds`) for an event that matches; returns it, or null.
    Json WaitFor(const std::string& event, const std::function<bool(const Json&)>& match = {},
                 double seconds = 20) const {
        // Each round searches the log from its beginning, so an event that happened before the
        // call is found as well.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            for (const Json& e : Events(event)) {
                // Without a match function the first event of that name will do.
                if (!match || match(e)) {
                    return e;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return nullptr;
    }
    // Looks once and does not wait, so it suits logs that are complete because the peer has ended,
    // or events already known to be there.
    bool Has(const std::string& event, const std::function<bool(const Json&)>& match) const {
        for (const Json& e : Events(event)) {
            if (match(e)) {
                return true;
            }
        }
        return false;
    }
    void Kill() { m_process.Kill(); }
    // Waits for the process to end by itself; false when it had to be killed.
    bool Wait(double seconds = 20) { return m_process.EndsWithin(seconds); }

private:
    // Its event log and data folder lie in the peer's folder, which goes even when the peer is killed.
    static std::vector<std::string> Arguments(std::vector<std::string> args, const std::filesystem::path& log,
                                              const std::filesystem::path& data) {
        // The program goes in front, as a command line expects. The log and data paths go last,
        // and since net_peer keeps the last value of an option they win over earlier ones.
        args.insert(args.begin(), ChildProcess::BuiltProgram("net_peer"));
        args.insert(args.end(), {"--events", log.string(), "--data-dir", data.string()});
        return args;
    }

    // Declared before the process and therefore destroyed after it, so the folder is not removed
    // while its peer object still exists.
    const TestFolder m_folder;
    const std::filesystem::path m_log;
    ChildProcess m_process;
};

// Blocks until the host has reported its port. If it never does, "0" is returned and a later wait
// in the test fails.
std::string PortOf(const Peer& host) {
    const Json listening = host.WaitFor("listening");
    return listening.is_null() ? "0" : std::to_string(listening["port"].get<int>());
}

// Binding to port 0 lets the system choose, and localPort tells which it was. The number is needed
// up front because host and client both get it on the command line.
std::string FreeUdpPort() {
    engine::UdpSocket probe;
    EXPECT_TRUE(probe.Open("127.0.0.1", 0, false));
    return std::to_string(probe.localPort());
}

} // namespace

TEST(NetPeers, TwoClientsPlayThroughSpawnsCallsStateAndSceneSwitches) {
    // The maximum of 3 covers the host's own connection and two remote clients.
    Peer host("host", {"--role", "host", "--port", "0", "--max", "3"});
    const std::string port = PortOf(host);
    Peer first("first", {"--role", "client", "--port", port, "--forge"});
    ASSERT_FALSE(
        first.WaitFor("local_player", [](const Json& e) { return e["x"] == 5 && e["y"] == 2; }).is_null())
        << "the first client gets a player at the arena's start position";
    // Phase 2 means that the crate exists. Starting the second client only now makes it a true
    // late joiner.
    ASSERT_FALSE(host.WaitFor("phase", [](const Json& e) { return e["phase"] == 2; }).is_null());
    Peer late("late", {"--role", "client", "--port", port});
    // The third client must not start earlier, or it could take the last place and the late one
    // would be refused.
    ASSERT_FALSE(late.WaitFor("connected").is_null());
    Peer third("third", {"--role", "client", "--port", port});
    const Json refused = third.WaitFor("refused");
    ASSERT_FALSE(refused.is_null()) << "a third remote client is beyond the maximum";
    EXPECT_EQ(refused["text"], "server full");

    // Once the host is done it stops, which disconnects the clients and ends them too. After these
    // waits the logs are complete, so most checks below need no waiting.
    ASSERT_FALSE(host.WaitFor("done", {}, 30).is_null());
    EXPECT_TRUE(first.Wait());
    EXPECT_TRUE(late.Wait());
    EXPECT_TRUE(host.Wait());

    // The late joiner got the crate with its full state, hooks included.
    const Json crate = host.WaitFor(
        "hook", [](const Json& e) { return e["new"] == "crate"; }, 1);
    ASSERT_FALSE(crate.is_null());
    // Net ids are the same on every peer, so the id from the host's log finds the crate in the
    // clients' logs.
    const auto crateId = crate["netId"];
    // The jump from 0 straight to 7 shows that the late joiner's hook ran with the default as the
    // old value.
    EXPECT_TRUE(late.Has("hook", [&](const Json& e) {
        return e["netId"] == crateId && e["var"] == "score" && e["old"] == 0 && e["new"] == 7;
    }));
    EXPECT_TRUE(
        late.Has("hook", [&](const Json& e) { return e["netId"] == crateId && e["new"] == "crate"; }));

    // The scene switch brought both clients to the field and the server saw them ready there.
    for (const Peer* client : {&first, &late}) {
        EXPECT_TRUE(client->Has("scene_ready", [](const Json& e) { return e["text"] == "Field"; }));
        EXPECT_TRUE(client->Has("local_player", [](const Json& e) { return e["x"] == -3 && e["y"] == 4; }));
    }
    std::set<int> readyInField;
    for (const Json& e : host.Events("client_ready")) {
        // Connection 0 is the host's own. The set counts a client once even if it reports ready
        // more than once.
        if (e["text"] == "Field" && e["connection"] != 0) {
            readyInField.insert(e["connection"].get<int>());
        }
    }
    EXPECT_EQ(readyInField.size(), 2u);

    // Spawn, rpc, partial update and destroy of the moving object reached every peer.
    const Json mover = host.WaitFor(
        "hook", [](const Json& e) { return e["new"] == "mover"; }, 1);
    ASSERT_FALSE(mover.is_null());
    const auto moverId = mover["netId"];
    // The host is checked as well, because it plays as a client of its own server.
    for (const Peer* peer : {&host, &first, &late}) {
        EXPECT_TRUE(
            peer->Has("rpc", [&](const Json& e) { return e["netId"] == moverId && e["text"] == "hello"; }));
        EXPECT_TRUE(peer->Has("destroyed", [&](const Json& e) { return e["netId"] == moverId; }));
        EXPECT_TRUE(peer->Has("hook", [&](const Json& e) {
            return e["netId"] == moverId && e["var"] == "score" && e["new"] == 3;
        }));
        int labelHooks = 0;
        for (const Json& e : peer->Events("hook")) {
            labelHooks += (e["netId"] == moverId && e["var"] == "label") ? 1 : 0;
        }
        EXPECT_EQ(labelHooks, 1) << "the score's partial update must not carry the label again";
    }
    for (const Peer* client : {&first, &late}) {
        EXPECT_TRUE(client->Has("spawned", [&](const Json& e) { return e["netId"] == moverId; }));
    }

    // The owner's command ran; the forged ones were dropped with error lines and the host went on.
    EXPECT_TRUE(host.Has("cmd", [](const Json& e) { return e["amount"] == 5 && e["from"] != 0; }));
    // 100 is the forged amount. Its absence means something only together with the check below
    // that the forgery was really sent.
    EXPECT_FALSE(host.Has("cmd", [](const Json& e) { return e["amount"] == 100; }));
    // Searches for a part of the text, so ids and other details around it may vary between runs.
    const auto hostError = [&](const std::string& text) {
        return host.Has("log", [&](const Json& e) {
            return e["level"] == "error" && e["text"].get<std::string>().find(text) != std::string::npos;
        });
    };
    EXPECT_TRUE(first.Has("forged", [](const Json&) { return true; }));
    EXPECT_TRUE(hostError("Command CmdAdd dropped from connection")) << "a non-owner's command is rejected";
    EXPECT_TRUE(hostError("does not own object"));
    EXPECT_TRUE(hostError("unknown object id 99999"));
    EXPECT_TRUE(hostError("unknown message id 0xbeef"));

    // The client saw the motion as a smooth, steady run from 0 to 10.
    std::vector<float> xs;
    for (const Json& e : first.Events("pos")) {
        xs.push_back(e["x"].get<float>());
    }
    ASSERT_FALSE(xs.empty());
    std::set<int> tenths;
    for (std::size_t i = 1; i < xs.size(); ++i) {
        // The small allowance is for float rounding; a real step backwards is much larger.
        EXPECT_GE(xs[i], xs[i - 1] - 1e-4f) << "the object never jumps back";
        // Counts distinct tenths of a unit: 5.27 becomes 52. At about 0.17 units a frame the run
        // yields some 60 different values, while a few large jumps would stay far below 30.
        tenths.insert(static_cast<int>(xs[i] * 10));
    }
    // The last position shown before the object went away, which is why the host lets it rest at
    // the end.
    EXPECT_GT(xs.back(), 9.9f);
    EXPECT_GT(tenths.size(), 30u) << "many intermediate positions, not a few jumps";

    // The rpc sent halfway ran where the client showed the object then, not a buffer's time early.
    for (const Peer* client : {&first, &late}) {
        const Json where = client->WaitFor(
            "rpc", [](const Json& e) { return e["text"].get<std::string>().rfind("at ", 0) == 0; }, 1);
        ASSERT_FALSE(where.is_null());
        // Cuts off the "at " prefix: "at 5.100000" gives 5.1, the host's position when it sent the
        // rpc. The allowed difference is about two frames of motion.
        const float sentAt = std::stof(where["text"].get<std::string>().substr(3));
        EXPECT_NEAR(where["x"].get<float>(), sentAt, 0.35f) << "10 units a second: a frame is 0.17";
    }
}

TEST(NetPeers, AKilledClientIsNoticedByTheHostWithinTheTimeOut) {
    // The idle scenario keeps the host alive with nothing else going on, and --seconds limits it
    // should the test fail.
    Peer host("host", {"--role", "host", "--port", "0", "--scenario", "idle", "--timeout-ms", "1000",
                       "--seconds", "15"});
    const std::string port = PortOf(host);
    Peer client("client", {"--role", "client", "--port", port});
    ASSERT_FALSE(client.WaitFor("connected").is_null());
    // A killed process sends no farewell, so the host can learn of it only from the silence.
    // Waiting up to 10 s leaves ample room around the 1000 ms time-out.
    client.Kill();
    const Json left = host.WaitFor(
        "disconnected", [](const Json& e) { return e["side"] == "server"; }, 10);
    ASSERT_FALSE(left.is_null());
    EXPECT_EQ(left["text"], "connection lost or timed out");
}

TEST(NetPeers, DiscoveryOnLoopbackFindsTheHostAndJoinsIt) {
    const std::string discoveryPort = FreeUdpPort();
    Peer host("host", {"--role", "host", "--port", "0", "--scenario", "idle", "--discover-port",
                       discoveryPort, "--seconds", "15"});
    const std::string port = PortOf(host);
    // The client is not told the game port. The address it joins must come from the host's
    // discovery answer, which the uri check confirms.
    Peer client("client", {"--role", "client", "--discover-port", discoveryPort, "--seconds", "15"});
    const Json found = client.WaitFor("server_found");
    ASSERT_FALSE(found.is_null());
    EXPECT_EQ(found["uri"], "enet://127.0.0.1:" + port);
    EXPECT_FALSE(client.WaitFor("connected").is_null());
}
