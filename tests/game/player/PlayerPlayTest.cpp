// The game executable playing the player playground from input scripts: one player running the
// course (ledges, a double jump, a jump from a ledge's edge, the shaft), and two processes on
// loopback, each with its own player, watching the other's.

#include "tests/support/FreePort.hpp"
#include "tests/support/PlayRun.hpp"
#include "tests/support/WaitUntilHosting.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path SCRIPTS = fs::path(ZET_SOURCE_DIR) / "tests/game/player/scripts";

class PlayerPlay : public PlayRun {
protected:
    PlayerPlay() : PlayRun("PlayerPlayground") {}

    std::vector<json> PlayerEvents(const std::string& name) const { return Events(name, "player"); }
    // The players of a run's dump, each its object's record.
    std::vector<json> DumpedPlayers(const std::string& name) const {
        return DumpedFromTemplate(name, "Player");
    }
};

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

    // The last picture shows the character on top of the shaft, in its ink outline, where the play
    // camera (60 pixels a unit on the 1280x720 screen) sees the player.
    const json camera = DumpedObject("course", "Main Camera");
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(shot.c_str(), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr);
    int ink = 0;
    for (float dy = -0.6f; dy <= 0.6f; dy += 0.02f) {
        for (float dx = -0.5f; dx <= 0.5f; dx += 0.02f) {
            const float px =
                (player["position"][0].get<float>() + dx - camera["position"][0].get<float>()) * 60.0f;
            const float py =
                (player["position"][1].get<float>() + dy - camera["position"][1].get<float>()) * 60.0f;
            const int x = static_cast<int>(640.0f + px);
            const int y = static_cast<int>(360.0f - py);
            if (x < 0 || y < 0 || x >= width || y >= height) {
                continue;
            }
            const unsigned char* pixel = pixels + (y * width + x) * 3;
            ink += pixel[0] < 60 && pixel[1] < 65 && pixel[2] < 85 ? 1 : 0;
        }
    }
    EXPECT_GT(ink, 100) << "the character's outline around the player";
    stbi_image_free(pixels);
}

bool IsState(const json& event, const std::string& last, const std::string& next) {
    return event["event"] == "state" && event["last"] == last && event["next"] == next;
}

// The feedback ("Dust", "step", ...) started in one frame.
std::multiset<std::string> FeedbackAt(const std::vector<json>& feedback, int frame) {
    std::multiset<std::string> started;
    for (const json& e : feedback) {
        if (e["frame"] == frame) {
            started.insert(e.value("effect", e.value("clip", "")));
        }
    }
    return started;
}

// A standing hop with an air jump, then the course: every movement state with its animation, puffs
// and sounds, in a sequence of pictures left in the build folder (player_feedback/) for a look. The
// pictures are 960x540 (a whole number of pixels a tile), every 20th frame, since writing PNGs
// dominates a debug run; for full-size ones run the same script with --screenshot-every 5.
TEST_F(PlayerPlay, EveryStateShowsWithItsAnimationPuffsAndSoundsInASequenceOfPictures) {
    constexpr int FRAMES = 760;
    constexpr int EVERY = 20;
    const fs::path pictures = fs::path(ZET_BINARY_DIR) / "player_feedback";
    fs::remove_all(pictures);
    auto zet = StartZet("feedback", FRAMES,
                        {"--input", (SCRIPTS / "feedback.json").string(), "--width", "960", "--height", "540",
                         "--screenshot-every", std::to_string(EVERY), "--screenshot-dir", pictures.string()});
    ASSERT_EQ(zet->Wait(), 0) << std::ifstream(Path("feedback.txt")).rdbuf();

    std::vector<json> states = PlayerEvents("feedback");
    std::erase_if(states, [](const json& e) { return e["event"] != "state"; });
    const std::vector<json> feedback = Events("feedback", "feedback");
    SCOPED_TRACE(Describe(states) + Describe(feedback));
    // The states some picture shows: those that last over a frame with a picture.
    std::set<std::string> pictured;
    int landings = 0;
    int stops = 0;
    for (std::size_t i = 0; i < states.size(); ++i) {
        const json& e = states[i];
        const int from = e["frame"];
        const int to = i + 1 < states.size() ? states[i + 1]["frame"].get<int>() : FRAMES;
        if ((from + EVERY - 1) / EVERY * EVERY < to) {
            pictured.insert(e["next"].get<std::string>() +
                            (IsState(e, "Falling", "Standing") ? " (landed)" : ""));
        }
        const std::string next = e["next"];
        const std::multiset<std::string> started = FeedbackAt(feedback, from);
        if (IsState(e, "Falling", "Standing")) {
            ++landings;
            EXPECT_EQ(started, (std::multiset<std::string>{"Dust", "step"})) << "landing at " << from;
        } else if (IsState(e, "Running", "Standing")) {
            ++stops;
            EXPECT_FALSE(started.contains("Dust")) << "a run stops without dust at " << from;
        } else if (next == "Jumping" || next == "SecondJumping") {
            EXPECT_TRUE(started.contains("Air Puff") && started.contains("jump")) << from;
        } else if (next == "WallJumping") {
            EXPECT_TRUE(started.contains("Wall Puff") && started.contains("jump")) << from;
        } else if (next == "Sliding") {
            EXPECT_TRUE(started.contains("slide_loop")) << from;
        }
    }
    for (const char* state :
         {"Standing (landed)", "Running", "Falling", "Jumping", "SecondJumping", "Sliding", "WallJumping"}) {
        EXPECT_TRUE(pictured.contains(state)) << state << " is in no picture";
    }
    EXPECT_GE(landings, 2) << "the hop and the air jump both come down to a stand";
    EXPECT_GE(stops, 1);
    const auto steps = std::count_if(feedback.begin(), feedback.end(),
                                     [](const json& e) { return e.value("clip", "") == "step"; });
    EXPECT_GT(steps, 12) << "footsteps along the run";

    // At the end the character idles on top of the shaft, facing right.
    const std::vector<json> players = DumpedPlayers("feedback");
    ASSERT_EQ(players.size(), 1u);
    EXPECT_NEAR(players.front()["position"][1].get<float>(), 14.665f, 0.05f);
    EXPECT_EQ(Fields(players.front(), "PlayerAnimation")["animation"], "Edle");
    EXPECT_EQ(Fields(players.front(), "PlayerAnimation")["direction"], 1);

    // Every picture is there; the touch controls are drawn over the level: the rim of the jump button
    // in the bottom-right corner is the accent yellow.
    EXPECT_EQ(std::distance(fs::directory_iterator(pictures), fs::directory_iterator()), FRAMES / EVERY);
    for (const int frame : {EVERY, FRAMES / 2, FRAMES}) {
        char name[32];
        std::snprintf(name, sizeof name, "frame_%06d.png", frame);
        int width = 0, height = 0, channels = 0;
        unsigned char* pixels = stbi_load((pictures / name).c_str(), &width, &height, &channels, 3);
        ASSERT_NE(pixels, nullptr) << name;
        bool ring = false;
        for (int y = 420; y < 440 && !ring; ++y) {
            const unsigned char* pixel = pixels + (y * width + 895) * 3;
            ring = pixel[0] > 180 && pixel[1] > 140 && pixel[2] < 110;
        }
        EXPECT_TRUE(ring) << name;
        stbi_image_free(pixels);
    }
}

// Two fingers on the touch controls of the real game: one holds right and then slides onto left,
// the other taps jump meanwhile.
TEST_F(PlayerPlay, TwoFingersOnTheTouchControlsRunJumpAndTurnThePlayer) {
    auto zet = StartZet("touch", 160, {"--input", (SCRIPTS / "touch.json").string()});
    ASSERT_EQ(zet->Wait(), 0) << std::ifstream(Path("touch.txt")).rdbuf();
    const std::vector<json> events = PlayerEvents("touch");
    SCOPED_TRACE(Describe(events));
    const auto first = [&](const std::function<bool(const json&)>& predicate) {
        const auto found = std::find_if(events.begin(), events.end(), predicate);
        return found != events.end() ? found->at("frame").get<int>() : -1;
    };
    const int runs = first([](const json& e) { return e.value("next", "") == "Running"; });
    const int jumps = first([](const json& e) { return e.value("next", "") == "SecondJumping"; });
    const int turns = first([](const json& e) { return e.value("direction", 0) == -1; });
    EXPECT_GT(runs, 20);
    EXPECT_GT(jumps, 40) << "a running jump, the first finger still on right";
    EXPECT_LT(jumps, 50);
    EXPECT_GT(turns, 100) << "turned when the finger slid onto left";
    const std::vector<json> players = DumpedPlayers("touch");
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(Fields(players.front(), "Kelp::Player")["state"], "Standing") << "stopped when it lifted";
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

// Where one player's falls ended, as a peer's log shows them.
std::vector<std::pair<float, float>> Landings(const std::vector<json>& events, bool localPlayer) {
    std::vector<std::pair<float, float>> landings;
    for (const json& e : events) {
        if (e["localPlayer"] == localPlayer && IsLanding(e)) {
            landings.emplace_back(e["position"][0].get<float>(), e["position"][1].get<float>());
        }
    }
    return landings;
}

TEST_F(PlayerPlay, TwoPeersSeeEachOthersPlayerMoveAndItsStatesAndDirections) {
    const std::string port = std::to_string(FreePort());
    // The host runs 6 s; the client joins half a second later and plays for 4 s.
    auto host =
        StartZet("host", 300, {"--paced", "--host", port, "--input", (SCRIPTS / "host.json").string()});
    ASSERT_TRUE(WaitUntilHosting(Path("host.jsonl"))) << "the host never started its server";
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

    // The other's landings show where it landed: its state changes keep time with its motion, which
    // is shown a buffer's time late (a step of the body's own smoothing is all that is left).
    for (const auto& [owner, observer] : {std::pair{"host", "client"}, std::pair{"client", "host"}}) {
        const auto landed = Landings(PlayerEvents(owner), true);
        const auto seen = Landings(PlayerEvents(observer), false);
        ASSERT_GE(seen.size(), 2u) << observer;
        for (const std::pair<float, float>& where : seen) {
            EXPECT_TRUE(std::any_of(landed.begin(), landed.end(),
                                    [&where](const std::pair<float, float>& at) {
                                        return std::abs(at.first - where.first) < 1.0f &&
                                               std::abs(at.second - where.second) < 0.35f;
                                    }))
                << observer << " saw the " << owner << " land at " << where.first << ", " << where.second
                << ", where it did not";
        }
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
