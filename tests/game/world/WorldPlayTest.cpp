// The game executable playing the world playground from input scripts: one player carrying the
// crate, throwing the ball, setting off a bomb too close and dying on the spikes, and two processes
// on loopback sharing the crate and the ball while the client's player dies carrying.

#include "tests/support/FreePort.hpp"
#include "tests/support/PlayRun.hpp"
#include "tests/support/WaitUntilHosting.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path SCRIPTS = fs::path(ZET_SOURCE_DIR) / "tests/game/world/scripts";

class WorldPlay : public PlayRun {
protected:
    WorldPlay() : PlayRun("WorldPlayground") {}

    // The events of a run that are about the world: hands, health, explosions, the bus.
    std::vector<json> WorldEvents(const std::string& run) const {
        std::vector<json> events;
        for (const char* type : {"hands", "health", "explosion", "bus"}) {
            const std::vector<json> some = Events(run, type);
            events.insert(events.end(), some.begin(), some.end());
        }
        std::stable_sort(events.begin(), events.end(),
                         [](const json& a, const json& b) { return a["frame"] < b["frame"]; });
        return events;
    }
};

// The first event after `from` that matches, as an index; the end when there is none.
std::size_t Find(const std::vector<json>& events, std::size_t from,
                 const std::function<bool(const json&)>& match) {
    return static_cast<std::size_t>(
        std::find_if(events.begin() + static_cast<long>(from), events.end(), match) - events.begin());
}

std::function<bool(const json&)> Hands(const std::string& event, const std::string& object) {
    return [=](const json& e) {
        return e.value("type", "") == "hands" && e.value("event", "") == event && e.value("object", "") == object;
    };
}

std::function<bool(const json&)> Health(const std::string& event) {
    return [=](const json& e) { return e.value("type", "") == "health" && e.value("event", "") == event; };
}

// Carry the crate past the ball and put it down, take the ball and throw it the way the player
// faces, throw a bomb a little way ahead and walk up to it, then run into the spikes, and press jump
// once the run has been let go: a new player stands at the start.
TEST_F(WorldPlay, ThePlayerCarriesThrowsIsHurtByABlastDiesOnTheSpikesAndComesBack) {
    auto zet = StartZet("world", 760, {"--input", (SCRIPTS / "world.json").string()});
    ASSERT_EQ(zet->Wait(), 0) << Output("world");
    const std::vector<json> events = WorldEvents("world");
    SCOPED_TRACE(Describe(events));

    const std::size_t take = Find(events, 0, Hands("take", "Crate"));
    const std::size_t put = Find(events, take, Hands("put", "Crate"));
    const std::size_t ball = Find(events, put, Hands("take", "Ball"));
    const std::size_t thrown = Find(events, ball, [](const json& e) { return e.value("event", "") == "throw"; });
    const std::size_t bomb = Find(events, thrown, Hands("take", "Bomb"));
    const std::size_t blast = Find(events, bomb, [](const json& e) { return e.value("type", "") == "explosion"; });
    // The host's own client hears of the damage within the frame, maybe before the blast is logged.
    ASSERT_LT(blast, events.size());
    const std::size_t hurt = Find(events, bomb, [&](const json& e) {
        return Health("damage")(e) && e["frame"].get<int>() >= events[blast]["frame"].get<int>();
    });
    const std::size_t died = Find(events, hurt, Health("died"));
    ASSERT_LT(died, events.size()) << "every step of the run happened, in order";
    EXPECT_GT(events[thrown]["velocity"][0].get<float>(), 0.0f) << "thrown to the right, the way it faced";
    EXPECT_EQ(events[hurt]["value"], 2) << "hurt by the blast, not killed";
    EXPECT_LE(events[died]["value"].get<int>(), 0);
    EXPECT_EQ(events[died + 1]["event"], "ClientLocalOnPlayerDied") << "counted on this device";
    EXPECT_EQ(std::count_if(events.begin(), events.end(), Health("died")), 1);

    const std::vector<json> deaths = Events("world", "feedback");
    EXPECT_TRUE(std::any_of(deaths.begin(), deaths.end(), [](const json& e) {
        return e.value("event", "") == "death";
    })) << "the death effect played";
    EXPECT_FALSE(Events("world", "player").empty());
    // The run into the spikes is still held when the player dies and is let go at frame 600: only
    // the jump pressed at frame 640 brings the player back.
    const std::vector<json> player = Events("world", "player");
    const auto respawn = std::find_if(player.begin(), player.end(), [](const json& e) { return e.value("event", "") == "respawn"; });
    ASSERT_NE(respawn, player.end());
    EXPECT_GE((*respawn)["frame"].get<int>(), 640) << "a direction held since the death does not count";
    const std::vector<json> players = DumpedFromTemplate("world", "Player");
    ASSERT_EQ(players.size(), 1u) << "a new player";
    EXPECT_GT(Fields(players.front(), "Kelp::Player")["netId"].get<int>(), events[died]["netId"].get<int>());
    EXPECT_NEAR(players.front()["position"][0].get<float>(), 2.5f, 0.3f) << "at the start";
    EXPECT_EQ(Fields(players.front(), "PlayerHealth")["value"], 3);

    // The blast threw the crate and the ball far from where they lay when it went off.
    const float blastX = events[blast]["position"][0];
    for (const char* name : {"Crate", "Ball"}) {
        const json object = DumpedObject("world", name);
        EXPECT_GT(std::abs(object["position"][0].get<float>() - blastX), 3.5f) << name;
    }
}

TEST_F(WorldPlay, TwoPeersAgreeOnWhoCarriesOnTheThrowAndOnTheClientsDeathWhichOnlyItsDeviceCounts) {
    const std::string port = std::to_string(FreePort());
    // The host outlives the client by seconds, however late a loaded machine starts the client: a
    // client whose host is gone goes back home alone, and its world would be gone from its dump.
    auto host =
        StartZet("host", 800, {"--paced", "--host", port, "--input", (SCRIPTS / "host.json").string()});
    ASSERT_TRUE(WaitUntilHosting(Path("host.jsonl"))) << "the host never started its server";
    auto client = StartZet(
        "client", 470,
        {"--paced", "--connect", "enet://127.0.0.1:" + port, "--input", (SCRIPTS / "client.json").string()});
    ASSERT_EQ(client->Wait(), 0) << Output("client");
    ASSERT_EQ(host->Wait(), 0) << Output("host");

    // The host's player is made first, the client's next.
    std::vector<int> playerIds;
    for (const json& e : Events("host", "net")) {
        if (e.value("event", "") == "spawned" && e.value("side", "") == "server" &&
            e.value("text", "") == "Player") {
            playerIds.push_back(e["netId"]);
        }
    }
    ASSERT_GE(playerIds.size(), 2u);
    const int hostPlayer = playerIds[0];
    const int clientPlayer = playerIds[1];
    for (const std::string peer : {"host", "client"}) {
        const std::vector<json> events = WorldEvents(peer);
        SCOPED_TRACE(peer + " sees\n" + Describe(events));
        const std::size_t take = Find(events, 0, Hands("take", "Crate"));
        ASSERT_LT(take, events.size());
        EXPECT_EQ(events[take]["carrier"], hostPlayer) << "the host reached the crate first";
        const std::size_t hostPut = Find(events, take, Hands("put", "Crate"));
        ASSERT_LT(hostPut, events.size());
        EXPECT_EQ(Find(events, take + 1, Hands("take", "Crate")),
                  Find(events, hostPut, Hands("take", "Crate")))
            << "nobody else took it while the host carried it";

        const std::size_t thrown = Find(events, 0, [](const json& e) { return e.value("event", "") == "throw"; });
        ASSERT_LT(thrown, events.size());
        EXPECT_EQ(events[thrown]["carrier"], clientPlayer);
        EXPECT_EQ(events[thrown]["velocity"], json::array({9.0, 7.0})) << "the same throw on both";

        const std::size_t clientTake = Find(events, hostPut, Hands("take", "Crate"));
        const std::size_t died = Find(events, clientTake, Health("died"));
        const std::size_t dropped = Find(events, died, Hands("put", "Crate"));
        ASSERT_LT(dropped, events.size()) << "the client took the crate, died carrying it and dropped it";
        EXPECT_EQ(events[clientTake]["carrier"], clientPlayer);
        EXPECT_EQ(events[died]["netId"], clientPlayer);
        EXPECT_EQ(events[dropped]["carrier"], clientPlayer);
        EXPECT_EQ(events[died].contains("value"), peer == "host") << "the value is known on the server only";
        const auto counted = std::count_if(events.begin(), events.end(), [](const json& e) {
            return e.value("type", "") == "bus" && e.value("event", "") == "ClientLocalOnPlayerDied";
        });
        EXPECT_EQ(counted, peer == "client" ? 1 : 0) << "the death counts only on the device it belongs to";

        const json crate = DumpedObject(peer, "Crate");
        EXPECT_EQ(Fields(crate, "BasicItem")["isTaken"], false);
        EXPECT_EQ(crate["parent"], "") << "lying in the world";
    }
    const float hostBall = DumpedObject("host", "Ball")["position"][0];
    const float clientBall = DumpedObject("client", "Ball")["position"][0];
    EXPECT_GT(hostBall, 10.0f) << "it flew right";
    EXPECT_NEAR(hostBall, clientBall, 0.5f) << "to the same place on both";
    const std::vector<json> respawns = Events("client", "player");
    EXPECT_TRUE(
        std::any_of(respawns.begin(), respawns.end(), [](const json& e) { return e.value("event", "") == "respawn"; }));
}

} // namespace
