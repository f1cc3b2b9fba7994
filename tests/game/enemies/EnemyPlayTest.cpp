// The game executable playing the enemy playground from an input script: one player walking and
// jumping through every bay, and two processes on loopback where the client's player walks past the
// frog and the runner and waits in the hover shooter's bay while the host's waits at the start.

#include "tests/support/FreePort.hpp"
#include "tests/support/PlayRun.hpp"
#include "tests/support/WaitUntilHosting.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path SCRIPTS = fs::path(ZET_SOURCE_DIR) / "tests/game/enemies/scripts";

class EnemyPlay : public PlayRun {
protected:
    EnemyPlay() : PlayRun("EnemyPlayground") {}

    // The netId of the first player the server made.
    int FirstPlayer(const std::string& run) const {
        for (const json& e : Events(run, "net")) {
            if (e.value("event", "") == "spawned" && e.value("side", "") == "server" &&
                e.value("text", "") == "Player") {
                return e["netId"];
            }
        }
        ADD_FAILURE() << "no player made in " << run;
        return -1;
    }
};

bool Has(const std::vector<json>& events, const std::string& templateName, const std::string& event) {
    return std::any_of(events.begin(), events.end(),
                       [&](const json& e) { return e["template"] == templateName && e["event"] == event; });
}

// Through the frog's bay (a leap), the runner's (a charge), a stop in the hover shooter's until it has
// settled and shot, past the trap before it goes off, through the laser gate and the rhythm laser, and
// past the turret, the active turret and the missile launcher, each of which sees the player and fires.
TEST_F(EnemyPlay, EveryKindSeesThePlayerInItsBayAndShootsAndTheDumpShowsWhatEachDecided) {
    auto zet = StartZet("play", 1400, {"--input", (SCRIPTS / "playground.json").string()});
    ASSERT_EQ(zet->Wait(), 0) << Output("play");
    const std::vector<json> events = Events("play", "enemy");
    SCOPED_TRACE(Describe(events));
    const int player = FirstPlayer("play");

    for (const char* kind :
         {"Runner", "HoverShooter", "Trap", "LaserGate", "Turret", "ActiveTurret", "MissileLauncher"}) {
        SCOPED_TRACE(kind);
        const auto seen = std::find_if(events.begin(), events.end(), [&](const json& e) {
            return e["template"] == kind && e["event"] == "target";
        });
        ASSERT_NE(seen, events.end());
        EXPECT_EQ((*seen)["target"], player);
        const auto shot = std::find_if(
            seen, events.end(), [&](const json& e) { return e["template"] == kind && e["event"] == "fire"; });
        ASSERT_NE(shot, events.end()) << "a shot after seeing the player";
        EXPECT_EQ((*shot)["netId"], (*seen)["netId"]);
        EXPECT_TRUE(Has(events, kind, "lost")) << "and the player walked on out of its sight";
    }
    EXPECT_TRUE(Has(events, "Frog", "fire")) << "the frog leapt";
    EXPECT_TRUE(Has(events, "LaserBeam", "fire")) << "the laser gate's beam lit";
    EXPECT_TRUE(Has(events, "HomingMissile", "fire")) << "a missile went off";
    const std::vector<json> health = Events("play", "health");
    EXPECT_TRUE(std::any_of(health.begin(), health.end(), [&](const json& e) {
        return e["event"] == "damage" && e["netId"] == player;
    })) << "the enemies hurt the player";

    for (const char* kind : {"Frog", "Runner", "HoverShooter", "Turret", "ActiveTurret", "MissileLauncher"}) {
        const std::vector<json> dumped = DumpedFromTemplate("play", kind);
        ASSERT_EQ(dumped.size(), 1u) << kind;
        bool described = false;
        for (const json& component : dumped.front()["components"]) {
            const json fields = component.value("fields", json::object());
            if (fields.contains("state") && fields.contains("target") && fields.contains("facing")) {
                described = true;
                EXPECT_NE(fields["state"], "inert") << kind;
            }
        }
        EXPECT_TRUE(described) << kind << "'s behaviour shows its state and target";
    }
}

// Only the host decides and fires; the client's copies of the enemies move as the host's do, and
// the client's player is hurt by them as the host's would be.
TEST_F(EnemyPlay, OnARemoteClientTheEnemiesMoveAsOnTheHostWhichAloneDecidesAndTheyHurtTheClientsPlayer) {
    const std::string port = std::to_string(FreePort());
    auto host = StartZet("host", 560, {"--paced", "--host", port});
    ASSERT_TRUE(WaitUntilHosting(Path("host.jsonl"))) << "the host never started its server";
    auto client = StartZet(
        "client", 520,
        {"--paced", "--connect", "enet://127.0.0.1:" + port, "--input", (SCRIPTS / "client.json").string()});
    ASSERT_EQ(client->Wait(), 0) << Output("client");
    ASSERT_EQ(host->Wait(), 0) << Output("host");

    std::vector<int> players;
    for (const json& e : Events("host", "net")) {
        if (e.value("event", "") == "spawned" && e.value("side", "") == "server" &&
            e.value("text", "") == "Player") {
            players.push_back(e["netId"]);
        }
    }
    ASSERT_GE(players.size(), 2u);
    const int clientPlayer = players[1];

    const std::vector<json> decided = Events("host", "enemy");
    SCOPED_TRACE(Describe(decided));
    EXPECT_TRUE(std::any_of(decided.begin(), decided.end(), [&](const json& e) {
        return e["event"] == "target" && e["target"] == clientPlayer;
    })) << "the host's enemies saw the client's player";
    EXPECT_TRUE(Has(decided, "Frog", "fire"));
    const std::vector<json> onClient = Events("client", "enemy");
    EXPECT_TRUE(std::none_of(onClient.begin(), onClient.end(), [](const json& e) {
        return e["event"] == "target" || e["event"] == "fire";
    })) << "the client decides nothing";

    const std::vector<json> health = Events("host", "health");
    EXPECT_TRUE(std::any_of(health.begin(), health.end(), [&](const json& e) {
        return e["event"] == "damage" && e["netId"] == clientPlayer;
    })) << "an enemy hurt the client's player";

    for (const char* kind : {"Frog", "Runner"}) {
        const std::vector<json> onHost = DumpedFromTemplate("host", kind);
        const std::vector<json> copies = DumpedFromTemplate("client", kind);
        ASSERT_EQ(onHost.size(), 1u) << kind;
        ASSERT_EQ(copies.size(), 1u) << kind;
        EXPECT_NEAR(onHost.front()["position"][0].get<float>(), copies.front()["position"][0].get<float>(),
                    1.0f)
            << kind << " stands where the host has it";
    }
}

} // namespace
