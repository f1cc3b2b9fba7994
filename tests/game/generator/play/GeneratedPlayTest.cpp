// The game executable playing a generated level as a person would: asked for from home with
// --generate, played to its exit along the route the completability check found, the summary, and
// "continue" into the next generated level of the same complexity with a new seed.

#include "tests/support/PlayRun.hpp"

#include <fstream>
#include <string>
#include <vector>

namespace {

// Frames from the route's last move to the tap on the summary's "continue" (1280 x 720 screen).
constexpr int SUMMARY_WAIT = 150;
constexpr int CONTINUE_X = 890;
constexpr int CONTINUE_Y = 158;
// Frames the next level is given to load and start.
constexpr int NEXT_LEVEL_WAIT = 200;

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

TEST_F(GeneratedPlay, ALevelAskedForFromHomeIsPlayedToItsExitAndContinueGivesTheNextWithANewSeed) {
    const std::filesystem::path route = Path("route.json");
    ChildProcess check({ChildProcess::BuiltProgram("zet"), "--check-level", "generate:3", "--seeds",
                        "12345-12345", "--route", route.string()});
    EXPECT_EQ(json::parse(check.ReadAll())["passed"], 1);
    ASSERT_EQ(check.Wait(), 0);

    // The route, then a tap on "continue" once the summary is up.
    json script = [&route] {
        std::ifstream in(route);
        return json::parse(in);
    }();
    const int tap = script["events"].back()["frame"].get<int>() + SUMMARY_WAIT;
    for (const auto& [frame, phase] : {std::pair{tap, "began"}, std::pair{tap + 2, "ended"}}) {
        script["events"].push_back(
            {{"frame", frame}, {"touch", {{"id", 0}, {"x", CONTINUE_X}, {"y", CONTINUE_Y}, {"phase", phase}}}});
    }
    std::ofstream(Path("input.json")) << script.dump(1);

    const auto zet =
        StartZet("play", tap + NEXT_LEVEL_WAIT, {"--generate", "3:12345", "--input", Path("input.json").string()});
    ASSERT_EQ(zet->Wait(), 0) << Output("play");

    std::vector<std::string> scenes;
    for (const json& loaded : Events("play", "scene", "loaded")) {
        scenes.push_back(loaded["scene"]);
    }
    EXPECT_EQ(scenes, (std::vector<std::string>{"SceneLoader", "Home", "Generator", "PostLevel", "Generator"}))
        << Output("play");
    // The level from home, the summary at the exit, the next level on "continue".
    std::vector<std::string> requests;
    for (const json& request : Events("play", "load", "request")) {
        requests.push_back(request["message"]);
    }
    EXPECT_EQ(requests, (std::vector<std::string>{"LoadGeneratorLevelMessage", "LoadSceneMessage",
                                                  "LoadGeneratorLevelMessage"}));
    const std::vector<json> summary = Events("play", "level", "summary");
    ASSERT_EQ(summary.size(), 1u);
    EXPECT_EQ(summary[0]["deaths"], 0) << "the route avoids every hazard";

    const json manager = Fields(DumpedObject("play", "GeneratorManager"), "GeneratorManager");
    EXPECT_EQ(manager["levelNumber"], 2);
    EXPECT_EQ(manager["complexity"], 3);
    EXPECT_NE(manager["seed"], 12345);
}
