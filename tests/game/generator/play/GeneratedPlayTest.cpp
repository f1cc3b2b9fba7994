// The game executable playing a generated level as a person would: asked for from home with
// --generate, built with its objects, and played along the route the completability check found.
// The route does not dodge enemies, which may knock the player off it, so the test asks for the way
// into the level and for headway along the route, not for the exit; the summary and "continue" into
// the next level are tested in tests/game/levels/SceneFlowTest.cpp.

#include "tests/support/PlayRun.hpp"

#include <algorithm>
#include <fstream>
#include <string>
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
}
