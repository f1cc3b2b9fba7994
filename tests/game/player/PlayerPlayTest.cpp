// The game executable playing the player playground from input scripts: one player running the
// course (ledges, a double jump, a jump from a ledge's edge, the shaft), and two processes on
// loopback, each with its own player, watching the other's.

#include "tests/game/core/ChildProcess.hpp"

#include "tests/support/FreePort.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path SCRIPTS = fs::path(ZET_SOURCE_DIR) / "tests/game/player/scripts";

class PlayerPlay : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder =
            fs::temp_directory_path() /
            ("zet-player-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }

    // build/bin/zet headless at 50 frames a second in the player playground, writing events and a
    // dump under `name` and its output to `name`.txt.
    std::unique_ptr<ChildProcess> StartZet(const std::string& name, int frames,
                                           const std::vector<std::string>& more) const {
        std::vector<std::string> arguments = {"/bin/sh",
                                              "-c",
                                              "exec \"$0\" \"$@\" >'" + Path(name + ".txt").string() +
                                                  "' 2>&1",
                                              std::string(ZET_BINARY_DIR) + "/bin/zet",
                                              "--headless",
                                              "--delta",
                                              "0.02",
                                              "--frames",
                                              std::to_string(frames),
                                              "--scene",
                                              "PlayerPlayground",
                                              "--events",
                                              Path(name + ".jsonl").string(),
                                              "--dump",
                                              Path(name + ".json").string(),
                                              "--data-dir",
                                              Path(name + "-data").string()};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return std::make_unique<ChildProcess>(arguments);
    }

    fs::path Path(const std::string& name) const { return m_folder / name; }

    // The "player" events of a run's log.
    std::vector<json> PlayerEvents(const std::string& name) const {
        std::vector<json> events;
        std::ifstream in(Path(name + ".jsonl"));
        for (std::string line; std::getline(in, line);) {
            json event = json::parse(line);
            if (event.value("type", "") == "player") {
                events.push_back(std::move(event));
            }
        }
        return events;
    }

    // The players of a run's dump, each its object's record.
    std::vector<json> DumpedPlayers(const std::string& name) const {
        std::ifstream in(Path(name + ".json"));
        const json dump = json::parse(in);
        std::vector<json> players;
        for (const json& object : dump["objects"]) {
            if (object["template"] == "Player") {
                players.push_back(object);
            }
        }
        return players;
    }

    fs::path m_folder;
};

// The fields one component of a dumped object describes.
json Fields(const json& object, const std::string& type) {
    for (const json& component : object["components"]) {
        if (component["type"] == type) {
            return component.value("fields", json::object());
        }
    }
    return json::object();
}

std::string Describe(const std::vector<json>& events) {
    std::string text;
    for (const json& e : events) {
        text += std::to_string(e["frame"].get<int>()) + " " + e.dump() + "\n";
    }
    return text;
}

// A stretch of floor, in world units: feet on `top`, the body's centre between `left` and `right`.
struct Surface {
    const char* name;
    float left;
    float right;
    float top;

    bool Holds(const json& event) const {
        const float x = event["position"][0];
        const float y = event["position"][1];
        return x >= left && x <= right && std::abs(y - (top + 0.665f)) < 0.05f;
    }
};

bool IsLanding(const json& event) {
    static const std::set<std::string> airborne = {"Falling", "Jumping", "SecondJumping", "WallJumping",
                                                   "Sliding"};
    return event["event"] == "state" && airborne.contains(event["last"].get<std::string>()) &&
           (event["next"] == "Standing" || event["next"] == "Running");
}

bool IsForcedJump(const json& event) {
    return event["event"] == "state" && event["forced"] == true;
}

TEST_F(PlayerPlay, TheCourseIsRunWithJumpsADoubleJumpAJumpFromTheEdgeAndWallJumpsUpTheShaft) {
    const fs::path shot = Path("course.png");
    auto zet = StartZet("course", 620,
                        {"--input", (SCRIPTS / "course.json").string(), "--screenshot", shot.string()});
    ASSERT_EQ(zet->Wait(), 0) << std::ifstream(Path("course.txt")).rdbuf();

    const std::vector<json> events = PlayerEvents("course");
    ASSERT_FALSE(events.empty());
    // Where each leg of the course lands, in order (the map's cells are one unit).
    const Surface legs[] = {{"the ledge three tiles up", 8.0f, 13.0f, 4.0f},
                            {"the high ledge", 16.0f, 21.0f, 10.0f},
                            {"the platform across the gap", 25.0f, 29.0f, 10.0f},
                            {"the floor at the foot of the shaft", 30.0f, 36.0f, 1.0f},
                            {"the top of the shaft", 36.0f, 39.0f, 14.0f}};
    std::vector<std::size_t> landedAt;
    std::size_t next = 0;
    for (const Surface& leg : legs) {
        while (next < events.size() && !(IsLanding(events[next]) && leg.Holds(events[next]))) {
            ++next;
        }
        ASSERT_LT(next, events.size()) << "never landed on " << leg.name << "\n" << Describe(events);
        landedAt.push_back(next++);
    }
    const auto between = [&](std::size_t leg, auto&& predicate) {
        return std::count_if(events.begin() + static_cast<long>(landedAt[leg]),
                             events.begin() + static_cast<long>(landedAt[leg + 1]), predicate);
    };
    EXPECT_EQ(between(0, IsForcedJump), 2) << "the ground jump and the air jump to the high ledge";
    // Off the high ledge's edge first, then both jumps in the same press: the grace time used the air jump.
    const auto coyote =
        std::adjacent_find(events.begin() + static_cast<long>(landedAt[1]),
                           events.begin() + static_cast<long>(landedAt[2]), [](const json& a, const json& b) {
                               return IsForcedJump(a) && IsForcedJump(b) && a["frame"] == b["frame"];
                           });
    ASSERT_NE(coyote, events.begin() + static_cast<long>(landedAt[2])) << Describe(events);
    EXPECT_EQ((coyote - 1)->value("next", ""), "Falling");
    EXPECT_GT((*coyote)["position"][0].get<float>(), 21.0f) << "past the edge when it jumped";
    EXPECT_GE(between(3, [](const json& e) { return e.value("next", "") == "WallJumping"; }), 6);

    const std::vector<json> players = DumpedPlayers("course");
    ASSERT_EQ(players.size(), 1u);
    const json& player = players.front();
    EXPECT_GT(player["position"][0].get<float>(), 36.0f);
    EXPECT_NEAR(player["position"][1].get<float>(), 14.665f, 0.05f);
    EXPECT_EQ(Fields(player, "Kelp::Player")["state"], "Standing");
    EXPECT_EQ(Fields(player, "Kelp::Player")["direction"], 1);
    EXPECT_EQ(Fields(player, "Controller2D")["below"], true);
    EXPECT_EQ(Fields(player, "Controller2D")["left"], false);

    // The last picture shows the player on top of the shaft: 32 pixels per unit around (20, 9.5).
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(shot.c_str(), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr);
    const int x = static_cast<int>((player["position"][0].get<float>() - 20.0f) * 32.0f + 640.0f);
    const int y = static_cast<int>(360.0f - (player["position"][1].get<float>() - 9.5f) * 32.0f);
    const unsigned char* pixel = pixels + (y * width + x) * 3;
    EXPECT_GT(pixel[1], pixel[0] + 40) << "the player's green";
    EXPECT_GT(pixel[1], pixel[2] + 30) << "the player's green, not the sky";
    stbi_image_free(pixels);
}

// The other peer's player as this peer saw it: the states and directions it received, and how far
// the player moved between them.
struct RemoteView {
    std::set<std::string> states;
    std::set<int> directions;
    float travelled = 0.0f;
};

RemoteView ViewOfTheOther(const std::vector<json>& events) {
    RemoteView view;
    std::optional<float> lowest;
    std::optional<float> highest;
    for (const json& e : events) {
        if (e["localPlayer"] == true) {
            continue;
        }
        if (e["event"] == "direction") {
            view.directions.insert(e["direction"].get<int>());
            continue;
        }
        view.states.insert(e["next"].get<std::string>());
        const float x = e["position"][0];
        lowest = std::min(lowest.value_or(x), x);
        highest = std::max(highest.value_or(x), x);
    }
    view.travelled = lowest ? *highest - *lowest : 0.0f;
    return view;
}

TEST_F(PlayerPlay, TwoPeersSeeEachOthersPlayerMoveAndItsStatesAndDirections) {
    const std::string port = std::to_string(FreePort());
    // The host runs 6 s; the client joins half a second later and plays for 4 s.
    auto host =
        StartZet("host", 300, {"--paced", "--host", port, "--input", (SCRIPTS / "host.json").string()});
    ::usleep(500'000);
    auto client = StartZet(
        "client", 200,
        {"--paced", "--connect", "enet://127.0.0.1:" + port, "--input", (SCRIPTS / "client.json").string()});
    ASSERT_EQ(client->Wait(), 0) << std::ifstream(Path("client.txt")).rdbuf();
    ASSERT_EQ(host->Wait(), 0) << std::ifstream(Path("host.txt")).rdbuf();

    for (const std::string peer : {"host", "client"}) {
        const std::vector<json> events = PlayerEvents(peer);
        const RemoteView other = ViewOfTheOther(events);
        SCOPED_TRACE(peer + " sees\n" + Describe(events));
        EXPECT_TRUE(other.states.contains("Running"));
        EXPECT_TRUE(other.states.contains("Jumping") || other.states.contains("SecondJumping"));
        EXPECT_EQ(other.directions, (std::set<int>{-1, 1}));
        EXPECT_GT(other.travelled, 1.0f);
    }

    // When the client stops, both players are in its world, the host's where the host moved it.
    const std::vector<json> players = DumpedPlayers("client");
    ASSERT_EQ(players.size(), 2u);
    const auto hostPlayer = std::find_if(players.begin(), players.end(), [](const json& player) {
        return Fields(player, "Kelp::Player")["localPlayer"] == false;
    });
    ASSERT_NE(hostPlayer, players.end());
    EXPECT_GT(std::abs((*hostPlayer)["position"][0].get<float>() - 2.5f), 1.0f) << "moved from the start";
    // Each body is simulated where it is played and follows the snapshots elsewhere.
    const json& ownPlayer = players[hostPlayer == players.begin() ? 1 : 0];
    EXPECT_EQ(Fields(ownPlayer, "engine::Rigidbody2D")["bodyType"], "Dynamic");
    EXPECT_EQ(Fields(*hostPlayer, "engine::Rigidbody2D")["bodyType"], "Kinematic");
}

} // namespace
