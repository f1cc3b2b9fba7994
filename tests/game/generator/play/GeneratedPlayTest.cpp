// The game executable playing a generated level as a person would: asked for from home with
// --generate, built with its objects, and played along the route the completability check found.
// The route does not dodge enemies, which may knock the player off it, so the test asks for the way
// into the level, for headway along the route and for far enemies sleeping and waking as the player
// goes, not for the exit; the summary and "continue" into the next level are tested in
// tests/game/levels/SceneFlowTest.cpp. Then two processes on loopback:
// a client that joins a host at home and asks for a generated level, both playing the same level.

#include "tests/support/FreePort.hpp"
#include "tests/support/PlayRun.hpp"
#include "tests/support/WaitUntilHosting.hpp"

#include <algorithm>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Cells the player gets along the route at the least.
constexpr float HEADWAY = 20.0f;

class GeneratedPlay : public PlayRun {
protected:
    GeneratedPlay() : PlayRun("SceneLoader") {}

    // The events of a run of one type and name.
    std::vector<json> Events(const std::string& run, const std::string& type, const std::string& event) const {
        std::vector<json> found;
        for (json& e : PlayRun::Events(run, type)) {
            if (e.value("event", "") == event) {
                found.push_back(std::move(e));
            }
        }
        return found;
    }

    // What a run's dump shows of the generated level: the map's complexity and seed, each tile
    // layer's size, extent, tiles and collider chains by its path, and the templates of the level's
    // objects, sorted. The players are left out, and so are what play adds or takes away: the bombs a
    // distributor keeps making and the coins the players take (the spawns below cover the coins).
    json LevelInDump(const std::string& run) const {
        std::ifstream in(Path(run + ".json"));
        const json dump = json::parse(in);
        json level = {{"layers", json::object()}};
        std::vector<std::string> templates;
        for (const json& object : dump["objects"]) {
            if (object["scene"] != "Generator") {
                continue;
            }
            if (const json map = Fields(object, "GeneratedMap"); !map.empty()) {
                level["map"] = map;
            }
            if (const json layer = Fields(object, "engine::TileLayer"); !layer.empty()) {
                level["layers"][object["parent"].get<std::string>() + "/" + object["name"].get<std::string>()] = {
                    layer["size"], layer["extent"], layer["tileCount"], layer["colliderChains"]};
            }
            const std::string from = object.value("template", "");
            if (!from.empty() && from != "Player" && from != "Bomb" && from != "Coin") {
                templates.push_back(from);
            }
        }
        std::sort(templates.begin(), templates.end());
        level["objects"] = templates;
        return level;
    }

    // The networked objects one side of a run spawned, by network id and name, players and bombs apart.
    std::vector<std::pair<int, std::string>> Spawned(const std::string& run, const std::string& side) const {
        std::vector<std::pair<int, std::string>> spawned;
        for (const json& e : Events(run, "net", "spawned")) {
            const std::string name = e["text"];
            if (e["side"] == side && name != "Player" && name != "Bomb") {
                spawned.emplace_back(e["netId"].get<int>(), name);
            }
        }
        std::sort(spawned.begin(), spawned.end());
        return spawned;
    }
};

} // namespace

TEST_F(GeneratedPlay, ALevelAskedForFromHomeIsBuiltWithItsObjectsAndPlayedAlongTheCheckedRoute) {
    const std::filesystem::path route = Path("route.json");
    ChildProcess check({ChildProcess::BuiltProgram("zet"), "--check-level", "generate:3", "--seeds",
                        "12345-12345", "--route", route.string()});
    EXPECT_EQ(json::parse(check.ReadAll())["passed"], 1);
    ASSERT_EQ(check.Wait(), 0);
    const int frames = [&route] {
        std::ifstream in(route);
        return json::parse(in)["events"].back()["frame"].get<int>();
    }();

    const auto zet = StartZet("play", frames, {"--generate", "3:12345", "--input", route.string()});
    ASSERT_EQ(zet->Wait(), 0) << Output("play");

    std::vector<std::string> scenes;
    for (const json& loaded : Events("play", "scene", "loaded")) {
        scenes.push_back(loaded["scene"]);
    }
    ASSERT_GE(scenes.size(), 3u) << Output("play");
    EXPECT_EQ((std::vector<std::string>(scenes.begin(), scenes.begin() + 3)),
              (std::vector<std::string>{"SceneLoader", "Home", "Generator"}));
    const std::vector<json> requests = Events("play", "load", "request");
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests[0]["message"], "LoadGeneratorLevelMessage");
    EXPECT_EQ(Events("play", "level", "start").size(), 1u);
    // The level's networked objects were spawned for the clients, the exit among them.
    const std::vector<json> spawned = Events("play", "net", "spawned");
    EXPECT_TRUE(std::any_of(spawned.begin(), spawned.end(), [](const json& e) { return e["text"] == "Exit"; }));

    const std::vector<json> moves = Events("play", "player", "state");
    ASSERT_FALSE(moves.empty());
    float furthest = moves.front()["position"][0];
    for (const json& move : moves) {
        furthest = std::max(furthest, move["position"][0].get<float>());
    }
    EXPECT_GT(furthest - moves.front()["position"][0].get<float>(), HEADWAY);

    // The far enemies fall asleep at the start, one wakes where it slept as the player comes near,
    // and, the player having moved on, one falls asleep again.
    const std::vector<json> optimisation = PlayRun::Events("play", "optimization");
    const auto firstWake = std::ranges::find_if(optimisation, [](const json& e) { return e["event"] == "on"; });
    ASSERT_NE(firstWake, optimisation.end()) << Describe(optimisation);
    EXPECT_TRUE(std::any_of(optimisation.begin(), firstWake, [&firstWake](const json& e) {
        return e["event"] == "off" && e["object"] == (*firstWake)["object"] && e["position"] == (*firstWake)["position"];
    })) << Describe(optimisation);
    EXPECT_TRUE(std::any_of(firstWake, optimisation.end(), [](const json& e) { return e["event"] == "off"; }))
        << Describe(optimisation);
}

// The host waits at home; the client joins it and asks for a generated level, which both load. Both
// dumps show the same level: the same map, the same tile layers and the same objects; and every
// networked object the host spawned, coins among them, reached the client under the same id.
TEST_F(GeneratedPlay, TwoPeersAClientAsksForAGeneratedLevelAndBothPlayTheSameLevel) {
    const std::string port = std::to_string(FreePort());
    // Paced, so the host outlasts the client by its extra frames: the client's level is dumped while
    // the host still plays it.
    const auto host = StartZet("host", 900, {"--paced", "--host", port});
    ASSERT_TRUE(WaitUntilHosting(Path("host.jsonl"))) << Output("host");
    const auto client =
        StartZet("client", 600, {"--paced", "--connect", "enet://127.0.0.1:" + port, "--generate", "3:12345"});
    ASSERT_EQ(client->Wait(), 0) << Output("client");
    ASSERT_EQ(host->Wait(), 0) << Output("host");

    const std::vector<json> requests = Events("host", "load", "request");
    ASSERT_EQ(requests.size(), 1u) << Output("host");
    EXPECT_EQ(requests[0]["message"], "LoadGeneratorLevelMessage");
    EXPECT_EQ(requests[0]["accepted"], true);
    for (const std::string peer : {"host", "client"}) {
        SCOPED_TRACE(peer);
        EXPECT_EQ(Events(peer, "level", "start").size(), 1u) << Output(peer);
    }
    const json hostLevel = LevelInDump("host");
    EXPECT_EQ(hostLevel["map"], (json{{"complexity", 3}, {"seed", 12345}}));
    EXPECT_GE(hostLevel["layers"].size(), 7u);
    EXPECT_TRUE(std::ranges::find(hostLevel["objects"], json("Exit")) != hostLevel["objects"].end());
    EXPECT_EQ(LevelInDump("client"), hostLevel);
    const std::vector<std::pair<int, std::string>> hostSpawned = Spawned("host", "server");
    EXPECT_TRUE(std::ranges::any_of(hostSpawned, [](const auto& spawned) { return spawned.second == "Coin"; }));
    EXPECT_EQ(Spawned("client", "client"), hostSpawned);
}
