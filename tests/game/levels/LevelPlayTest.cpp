// The game executable played as a person plays it, from input scripts: the home screen, the level
// list, level 1 with a pause and the chest's window on the way to the exit, the summary and
// "continue" into level 2, and a restart that still has level 2 unlocked; then two processes on
// loopback entering level 1 together, both reaching the summary, and the client going home alone
// when the host quits.

#include "tests/support/ChildProcess.hpp"
#include "tests/support/EventLines.hpp"
#include "tests/support/FreePort.hpp"
#include "tests/support/TestFolder.hpp"
#include "tests/support/WaitUntilHosting.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path SCRIPTS = fs::path(ZET_SOURCE_DIR) / "tests/game/levels/scripts";

class LevelPlay : public ::testing::Test {
protected:
    // build/bin/zet headless at 50 frames a second from the loader, writing events and a dump under
    // `name`, its output to `name`.txt and its saved game to the data folder `data`.
    std::unique_ptr<ChildProcess> StartZet(const std::string& name, const std::string& data, int frames,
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
                                              "--events",
                                              Path(name + ".jsonl").string(),
                                              "--dump",
                                              Path(name + ".json").string(),
                                              "--data-dir",
                                              Path(data).string()};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return std::make_unique<ChildProcess>(arguments);
    }
    void Play(const std::string& name, const std::string& data, int frames,
              const std::vector<std::string>& more) {
        auto zet = StartZet(name, data, frames, more);
        ASSERT_EQ(zet->Wait(), 0) << std::ifstream(Path(name + ".txt")).rdbuf();
    }
    fs::path Path(const std::string& name) const { return m_folder / name; }

    // The events of a run that have the type and, when given, the event name.
    std::vector<json> Events(const std::string& run, const std::string& type,
                             const std::string& event = "") const {
        std::vector<json> events = ReadEventLines(Path(run + ".jsonl"));
        std::erase_if(events, [&type, &event](const json& record) {
            return record.value("type", "") != type || (!event.empty() && record.value("event", "") != event);
        });
        return events;
    }
    // The scenes a run loaded, in order.
    std::vector<std::string> Scenes(const std::string& run) const {
        std::vector<std::string> scenes;
        for (const json& e : Events(run, "scene", "loaded")) {
            scenes.push_back(e["scene"]);
        }
        return scenes;
    }
    // The dumped components of one type, with their fields.
    std::vector<json> Dumped(const std::string& run, const std::string& type) const {
        std::ifstream in(Path(run + ".json"));
        const json dump = json::parse(in);
        std::vector<json> found;
        for (const json& object : dump["objects"]) {
            for (const json& component : object["components"]) {
                if (component["type"] == type) {
                    found.push_back(component.value("fields", json::object()));
                }
            }
        }
        return found;
    }
    // Whether the run's record holds, within `seconds` of real time, the scene `scene` loaded after an
    // event of `type` and name `event`.
    bool LoadsAfter(const std::string& run, const std::string& type, const std::string& event,
                    const std::string& scene, double seconds) const {
        for (int tries = 0; tries < static_cast<int>(seconds * 10.0); ++tries) {
            const std::vector<json> marks = Events(run, type, event);
            if (!marks.empty()) {
                for (const json& loaded : Events(run, "scene", "loaded")) {
                    if (loaded["frame"] >= marks.back()["frame"] && loaded["scene"] == scene) {
                        return true;
                    }
                }
            }
            ::usleep(100'000);
        }
        return false;
    }
    static int FrameOf(const std::vector<json>& events) {
        return events.empty() ? -1 : events.front()["frame"].get<int>();
    }

    TestFolder m_folder;
};

TEST_F(LevelPlay, LevelOneFromTheLevelListWithAPauseThenTheSummaryAndLevelTwoWhichARestartKeepsUnlocked) {
    Play("flow", "data", 800, {"--input", (SCRIPTS / "level_flow.json").string()});
    EXPECT_EQ(Scenes("flow"), (std::vector<std::string>{"SceneLoader", "Home", "Game", "PostLevel", "Game"}));

    const std::vector<json> windows = Events("flow", "ui");
    const auto shown = [&windows](const std::string& window) {
        return std::count_if(windows.begin(), windows.end(),
                             [&](const json& e) { return e["event"] == "show" && e["window"] == window; });
    };
    EXPECT_EQ(shown("LevelsDialog"), 1);
    EXPECT_EQ(shown("PauseDialog"), 1);
    EXPECT_TRUE(std::any_of(windows.begin(), windows.end(), [](const json& e) {
        return e["event"] == "hide" && e["window"] == "PauseDialog";
    })) << "resumed";

    const std::vector<json> requests = Events("flow", "load", "request");
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0]["message"], "LoadLevelAssetMessage");
    EXPECT_EQ(requests[1]["message"], "LoadLevelAssetMessage") << "continue";
    const std::vector<json> starts = Events("flow", "level", "start");
    ASSERT_EQ(starts.size(), 2u) << "both levels started after their ready report";
    EXPECT_GT(FrameOf(starts), FrameOf(Events("flow", "load", "ready")));

    const std::vector<json> summary = Events("flow", "level", "summary");
    ASSERT_EQ(summary.size(), 1u);
    EXPECT_EQ(summary[0]["coins"], 9) << "every coin on the way";
    EXPECT_EQ(summary[0]["deaths"], 0);
    EXPECT_EQ(summary[0]["end"], false);
    const std::string duration = summary[0]["duration"];
    EXPECT_EQ(duration.substr(0, 6), "00:00:");
    EXPECT_GE(std::stoi(duration.substr(6)), 8) << "the run to the exit takes about ten seconds";
    const std::vector<json> managers = Dumped("flow", "LevelManager");
    ASSERT_EQ(managers.size(), 1u);
    EXPECT_EQ(managers[0]["levelNumber"], 2) << "the run ends in level 2";

    // Started again over the same saved game, the level list shows level 2 playable and the saved
    // game holds the coins collected and what the chest paid.
    Play("restart", "data", 60, {"--input", (SCRIPTS / "open_levels.json").string()});
    const std::vector<json> chests = Events("flow", "level", "chest");
    ASSERT_EQ(chests.size(), 1u);
    const int paid = chests[0]["coin"].get<bool>() ? chests[0]["amount"].get<int>() : 0;
    std::ifstream saved(Path("data") / "data.bin");
    EXPECT_EQ(json::parse(saved)["main"]["coins"], 9 + paid);
    const std::vector<json> rows = Dumped("restart", "LevelItem");
    ASSERT_GT(rows.size(), 2u);
    for (const json& row : rows) {
        EXPECT_EQ(row["enabled"].get<bool>(), row["levelId"].get<int>() < 2) << row.dump();
    }
}

TEST_F(LevelPlay, TwoPeersEnterLevelOneTogetherBothReachTheSummaryAndTheClientGoesHomeWhenTheHostQuits) {
    const std::string port = std::to_string(FreePort());
    // The client joins once the host plays; the host opens level 1 at 3 s, when the client has long
    // joined, hops to the exit and quits at 17 s (later on a slow machine: its frames are paced,
    // never hurried). On the way only the host opens the chest's window, and taps its continue button
    // when the window is up and twice more in case a slow start put the chest later; taps that meet no
    // window do nothing. The client could run on for a minute; it is stopped once it is back home.
    auto host = StartZet("host", "host-data", 850,
                         {"--paced", "--host", port, "--input", (SCRIPTS / "host_level.json").string()});
    ASSERT_TRUE(WaitUntilHosting(Path("host.jsonl"))) << "the host never started its server";
    auto client =
        StartZet("client", "client-data", 3000, {"--paced", "--connect", "enet://127.0.0.1:" + port});
    ASSERT_EQ(host->Wait(), 0) << std::ifstream(Path("host.txt")).rdbuf();
    EXPECT_TRUE(LoadsAfter("client", "net", "disconnected", "Home", 20.0))
        << std::ifstream(Path("client.txt")).rdbuf();
    client->Kill(SIGTERM);
    client->Wait();

    // Both waited for both: two connections counted, the start after the second report.
    const std::vector<json> reports = Events("host", "load", "ready");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0]["total"], 2);
    EXPECT_EQ(reports[1]["ready"], 2);
    const std::vector<json> started = Events("host", "load", "start");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_GE(started[0]["frame"].get<int>(), reports[1]["frame"].get<int>());
    for (const std::string peer : {"host", "client"}) {
        SCOPED_TRACE(peer);
        EXPECT_EQ(Events(peer, "level", "start").size(), 1u);
        const std::vector<json> summary = Events(peer, "level", "summary");
        ASSERT_EQ(summary.size(), 1u);
        EXPECT_EQ(summary[0]["deaths"], 0);
    }
    // The host's player takes coins on the way: each vanishes on the client too, and only the host
    // counts it. How many it takes depends on when the level started, which waited for the client.
    const int hostCoins = Events("host", "level", "summary")[0]["coins"];
    EXPECT_GT(hostCoins, 0);
    EXPECT_EQ(Events("host", "level", "coin").size(), static_cast<std::size_t>(hostCoins));
    EXPECT_EQ(Events("client", "level", "summary")[0]["coins"], 0);
    EXPECT_TRUE(Events("client", "level", "coin").empty());
    EXPECT_EQ(Events("host", "ui", "reward").size(), 1u) << "the host's player opened the chest";
    EXPECT_TRUE(Events("client", "ui", "reward").empty()) << "the chest only went on the client";
    const std::vector<json> removed = Events("client", "net", "destroyed");
    EXPECT_EQ(std::count_if(removed.begin(), removed.end(),
                            [](const json& e) {
                                return e.value("side", "") == "client" && e.value("text", "") == "Coin";
                            }),
              hostCoins);
    const std::vector<std::string> clientScenes = Scenes("client");
    EXPECT_EQ(clientScenes, (std::vector<std::string>{"SceneLoader", "Home", "Game", "PostLevel", "Home"}));
    const std::vector<json> alone = Events("client", "net", "server_started");
    ASSERT_EQ(alone.size(), 1u) << "playing alone again";
    EXPECT_EQ(alone[0]["text"], "offline");
}

} // namespace

// A recorded run of one hand-made level: its input script under runs/, the level's catalogue id, the
// coins the run collects and how many frames it may take.
struct RecordedRun {
    std::string script;
    int level;
    int coins;
    int frames;
};

class LevelRun : public LevelPlay, public ::testing::WithParamInterface<RecordedRun> {};

// Each recorded run plays its level from the start to the exit through the real game, asked for as
// the level list asks: the summary is reached with the coins of the run and no death. A level edit
// that breaks its run fails here.
TEST_P(LevelRun, ReachesTheSummaryWithTheCoinsOfTheRun) {
    const RecordedRun& run = GetParam();
    const fs::path script = fs::path(ZET_SOURCE_DIR) / "tests/game/levels/runs" / (run.script + ".json");
    Play("run", "data", run.frames, {"--level", std::to_string(run.level), "--input", script.string()});
    EXPECT_EQ(Events("run", "level", "exit").size(), 1u);
    const std::vector<json> summary = Events("run", "level", "summary");
    ASSERT_EQ(summary.size(), 1u) << "the run never reached the exit";
    EXPECT_EQ(summary[0]["coins"], run.coins);
    EXPECT_EQ(summary[0]["deaths"], 0);
    EXPECT_EQ(Events("run", "level", "coin").size(), static_cast<std::size_t>(run.coins));
    const std::vector<json> chests = Events("run", "level", "chest");
    ASSERT_EQ(chests.size(), 1u) << "every level has a chest on the way";
    // The chest's window shows the reward it paid over a frozen level, and the level goes on once the
    // run taps its continue button.
    const std::vector<json> rewards = Events("run", "ui", "reward");
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]["frame"], chests[0]["frame"]);
    EXPECT_EQ(rewards[0]["reward"], chests[0]["reward"]);
    EXPECT_FALSE(rewards[0]["name"].get<std::string>().empty());
    EXPECT_FALSE(rewards[0]["kind"].get<std::string>().empty());
    std::vector<json> closed = Events("run", "ui", "hide");
    std::erase_if(closed, [](const json& e) { return e["window"] != "ChestDialog"; });
    ASSERT_EQ(closed.size(), 1u) << "the window was never closed";
    EXPECT_GT(closed[0]["frame"], chests[0]["frame"]);
    EXPECT_EQ(closed[0]["time"], chests[0]["time"]) << "game time stood still while the window was open";
    EXPECT_GT(summary[0]["time"], chests[0]["time"]);
}

// A chest pays once per saved game: the same run again over the same saved game finds no chest, and
// the saved coins grow by the coins alone.
TEST_F(LevelPlay, AChestOpenedInOneVisitIsGoneInTheNextAfterARestart) {
    const std::string script = (fs::path(ZET_SOURCE_DIR) / "tests/game/levels/runs/level_01.json").string();
    Play("first", "data", 730, {"--level", "0", "--input", script});
    ASSERT_EQ(Events("first", "level", "chest").size(), 1u);
    const auto savedCoins = [this] {
        std::ifstream saved(Path("data") / "data.bin");
        return json::parse(saved)["main"]["coins"].get<int>();
    };
    const int afterFirst = savedCoins();
    Play("second", "data", 730, {"--level", "0", "--input", script});
    EXPECT_TRUE(Events("second", "level", "chest").empty());
    const std::vector<json> summary = Events("second", "level", "summary");
    ASSERT_EQ(summary.size(), 1u);
    EXPECT_EQ(savedCoins(), afterFirst + summary[0]["coins"].get<int>());
}

INSTANTIATE_TEST_SUITE_P(
    HandMadeLevels, LevelRun,
    ::testing::Values(RecordedRun{"level_01", 0, 9, 730}, RecordedRun{"level_02", 1, 7, 1030},
                      RecordedRun{"level_03", 2, 6, 730}, RecordedRun{"level_04", 3, 8, 780},
                      RecordedRun{"level_05", 4, 5, 680}, RecordedRun{"level_06", 5, 4, 680},
                      RecordedRun{"level_07", 6, 6, 980}, RecordedRun{"level_08", 7, 8, 1480},
                      RecordedRun{"level_09", 8, 7, 780}, RecordedRun{"level_10", 9, 4, 680},
                      RecordedRun{"level_11", 10, 7, 630}, RecordedRun{"level_12", 11, 8, 980}),
    [](const ::testing::TestParamInfo<RecordedRun>& param) { return param.param.script; });
