// The game executable run as a person or a script would run it: headless scenes, screenshots,
// dumps, event logs, bad command lines, and two processes playing over loopback.

#include "tests/support/ChildProcess.hpp"
#include "tests/support/EventLines.hpp"
#include "tests/support/FreePort.hpp"
#include "tests/support/TestFolder.hpp"
#include "tests/support/WaitUntilHosting.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The words of a command line; none of the tests' arguments holds a space.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    // Extraction skips any run of spaces, so a line that ends in a space, as the shared prefix of
    // the bad command lines does, yields no empty word.
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// Runs the game in a folder of the test's own. GoogleTest builds a new fixture for each test, so
// saved games and logs are shared by the runs within one test but not between tests. All runs made
// through Zet use the same out.txt, so Output() belongs to the latest one and has to be read
// before the next.
class Runner : public ::testing::Test {
protected:
    // Runs build/bin/zet with the arguments, after `environment` ("NAME=value" words) when given, its
    // output going to out.txt; returns its exit code. A run that hangs is killed after a minute and fails.
    int Zet(const std::string& arguments, const std::string& environment = "") const {
        std::vector<std::string> command;
        if (!environment.empty()) {
            // The env program sets the variables and then becomes the game, so they reach the game
            // alone and the test process keeps its own environment.
            command.push_back("/usr/bin/env");
            std::ranges::copy(Words(environment), std::back_inserter(command));
        }
        // The data folder lies inside the test's folder, which keeps runs away from a player's
        // real saved game. Tests that prepare a saved game write it to this same "data" folder
        // beforehand.
        command.insert(command.end(),
                       {ChildProcess::BuiltProgram("zet"), "--data-dir", (m_folder / "data").string()});
        std::ranges::copy(Words(arguments), std::back_inserter(command));
        ChildProcess zet(command, m_folder / "out.txt");
        // An exit status lies between 0 and 255, so -1 cannot be mistaken for one, and a test that
        // expects 0 fails on a hang.
        return zet.EndsWithin(60.0) ? zet.Wait() : -1;
    }

    std::string Output() const { return Read(m_folder / "out.txt"); }

    // A file that is missing reads as an empty string, not as an error, so a check on the text is
    // what notices it.
    static std::string Read(const fs::path& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Looks for one record that matches in every field asked for. A record without a field counts
    // as having it empty, and an empty side accepts either side of the connection.
    static bool HasEvent(const std::vector<nlohmann::json>& events, const std::string& type,
                         const std::string& event, const std::string& side = "") {
        for (const auto& e : events) {
            if (e.value("type", "") == type && e.value("event", "") == event &&
                (side.empty() || e.value("side", "") == side)) {
                return true;
            }
        }
        return false;
    }

    const TestFolder m_folder;
};

TEST_F(Runner, PlaygroundRunWritesAPictureADumpAndAnEventLog) {
    const fs::path png = m_folder / "out.png";
    ASSERT_EQ(Zet("--headless --scene Playground --frames 120 --screenshot " + png.string() + " --dump " +
                  (m_folder / "dump.json").string() + " --events " + (m_folder / "events.jsonl").string()),
              0)
        << Output();

    int width = 0, height = 0, channels = 0;
    // The last argument asks for three bytes a pixel whatever the file stores, which the indexing
    // by i * 3 below relies on; the file's own count goes to channels and is not used.
    unsigned char* pixels = stbi_load(png.c_str(), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(width, 1280);
    EXPECT_EQ(height, 720);
    std::set<int> colours;
    // Looks at every 97th pixel, about 9,500 of the 921,600. As 97 shares no factor with the width
    // of 1280, the samples move across the columns from row to row instead of falling on the same
    // few.
    for (int i = 0; i < width * height; i += 97) {
        // Packs a colour into one number so that the set can tell colours apart: red 255, green
        // 128, blue 0 becomes 0xFF8000.
        colours.insert(pixels[i * 3] << 16 | pixels[i * 3 + 1] << 8 | pixels[i * 3 + 2]);
    }
    stbi_image_free(pixels);
    EXPECT_GT(colours.size(), 50u) << "sky, ground, crates and balls, not a blank frame";

    const auto dump = nlohmann::json::parse(Read(m_folder / "dump.json"));
    EXPECT_EQ(dump["activeScene"], "Playground");
    // Counts the bodies over all objects of the dump, which shows that the scene was filled and
    // not merely named.
    int bodies = 0;
    for (const auto& object : dump["objects"]) {
        for (const auto& component : object["components"]) {
            bodies += component["type"] == "engine::Rigidbody2D" ? 1 : 0;
        }
    }
    EXPECT_GT(bodies, 20);

    const auto events = ReadEventLines(m_folder / "events.jsonl");
    EXPECT_TRUE(HasEvent(events, "scene", "loaded"));
    EXPECT_TRUE(HasEvent(events, "net", "server_started"));
}

// The saved game is loaded before any scene component reads it: both groups of touch controls take
// the saved scale, and the context is made once, not found half-made by another component.
TEST_F(Runner, EverySceneComponentReadsTheLoadedSavedGame) {
    // Starts from the defaults the game ships with, so that the saved game is complete and differs
    // only in the one setting under test.
    auto saved =
        nlohmann::json::parse(Read(fs::path(ZET_SOURCE_DIR) / "assets/catalogues/default_data.json"));
    saved["settings"]["controls_scale"] = 0;
    // An output stream does not create folders, so without this the write below would fail
    // silently and the game would find no saved game.
    fs::create_directories(m_folder / "data");
    std::ofstream(m_folder / "data" / "data.bin") << saved.dump();

    ASSERT_EQ(Zet("--headless --scene PlayerPlayground --frames 2 --dump " +
                  (m_folder / "dump.json").string() + " --events " + (m_folder / "events.jsonl").string()),
              0)
        << Output();

    // Counted so that the test cannot pass on a dump without any touch controls, where the scale
    // check inside the loop would not run.
    int groups = 0;
    const auto dump = nlohmann::json::parse(Read(m_folder / "dump.json"));
    for (const auto& object : dump["objects"]) {
        for (const auto& component : object["components"]) {
            if (component["type"] == "ControlsScaler") {
                ++groups;
                // The stored setting 0 has to arrive as a scale of 0.5 on each group; a group that
                // read its setting before the load would show something else.
                EXPECT_FLOAT_EQ(object["scale"][0].get<float>(), 0.5f) << object["name"];
            }
        }
    }
    EXPECT_EQ(groups, 2);
    for (const auto& event : ReadEventLines(m_folder / "events.jsonl")) {
        EXPECT_NE(event.value("message", ""), "[Singleton] Using instance already created: Context");
    }
}

TEST_F(Runner, ScreenshotsEveryKFramesGoIntoTheFolder) {
    // The test does not create the "shots" folder, so the game has to. Frames are counted from 1
    // in the file names, padded to six digits, and the last frame of the run gets its picture too.
    ASSERT_EQ(Zet("--headless --scene Playground --frames 30 --screenshot-every 10 --screenshot-dir " +
                  (m_folder / "shots").string()),
              0)
        << Output();
    EXPECT_TRUE(fs::exists(m_folder / "shots" / "frame_000010.png"));
    EXPECT_TRUE(fs::exists(m_folder / "shots" / "frame_000030.png"));
}

TEST_F(Runner, BadCommandLinesGiveAClearErrorAndANonZeroExit) {
    struct Case {
        std::string arguments;
        std::string message;
    };
    // Valid JSON whose frame is a word instead of a number, so it is the meaning and not the
    // syntax that is refused.
    std::ofstream(m_folder / "broken.json") << "{ \"events\": [ {\"frame\": \"soon\"} ] }";
    // "Jmup" is both pressed and released, yet the expected message names it once; "Jump" is a
    // real button and must not be listed.
    std::ofstream(m_folder / "misspelt.json")
        << R"({"events": [{"frame": 1, "press": "Jmup"}, {"frame": 2, "axis": "Sideways", "value": 1},
                          {"frame": 3, "release": "Jmup"}, {"frame": 4, "press": "Jump"}]})";
    // An ordinary file that a later case uses as if it were a folder. No user can write below it,
    // whereas a folder closed by permissions would still let root in.
    std::ofstream(m_folder / "file") << "not a folder";
    const std::string run = "--headless --scene Playground --frames 2 ";
    const std::vector<Case> cases = {
        {"--headless --scene Nowhere --frames 5", "Unknown scene 'Nowhere'"},
        {"--headless --scene Playground --frames 5 --input " + (m_folder / "broken.json").string(),
         "malformed"},
        {"--headless --scene Playground", "--headless needs --frames N"},
        {"--frames -3", "frames"},
        {"--headless --scene Playground --frames 5 --input /dev/zero", "/dev/zero is not a regular file"},
        {run + "--input " + (m_folder / "misspelt.json").string(),
         R"(names what the game has no input for: button "Jmup", axis "Sideways")"},
        {run + "--delta nan", "nan is not a finite number"},
        {run + "--delta inf", "inf is not a finite number"},
        {run + "--delta 0", "not in range"},
        {run + "--delta -0.5", "not in range"},
        {run + "--screenshot " + (m_folder / "file" / "shot.png").string(), "Cannot write the screenshot"},
        {"--headless --frames 5 --level 42", "Unknown level 42. Known levels: 0, 1"},
    };
    for (const Case& c : cases) {
        // The exit code alone could come from any failure, so the message is checked as well to
        // tie each refusal to its own cause.
        EXPECT_NE(Zet(c.arguments), 0) << c.arguments;
        EXPECT_NE(Output().find(c.message), std::string::npos) << c.arguments << "\n" << Output();
    }
}

// A saved game or settings store that is a named pipe or a link to an endless device neither hangs
// the start nor fills the memory: it is reported, kept aside, and the game plays on defaults.
TEST_F(Runner, StoresThatAreNoRegularFilesAreKeptAsideAndTheGamePlays) {
    struct Case {
        const char* file;
        bool pipe; // else a link to /dev/zero
    };
    for (const Case c : {Case{"data.bin", true}, Case{"data.bin", false}, Case{"settings.json", true},
                         Case{"settings.json", false}}) {
        const fs::path data = m_folder / "data";
        // Clears what the case before left, so that the first name for a file kept aside, ending
        // in .broken-1, is free again. A link is removed itself; its target is not touched.
        fs::remove_all(data);
        fs::create_directories(data);
        if (c.pipe) {
            // Opening a pipe to read blocks until someone opens it to write, and nobody does here,
            // so a game that simply opened the file would hang.
            ASSERT_EQ(::mkfifo((data / c.file).c_str(), 0600), 0);
        } else {
            // Reading /dev/zero has no end, so a game that read the whole file would go on until
            // memory ran out.
            fs::create_symlink("/dev/zero", data / c.file);
        }
        EXPECT_EQ(Zet("--headless --scene PlayerPlayground --frames 2"), 0) << c.file << "\n" << Output();
        EXPECT_NE(Output().find(c.file + std::string(" is not a regular file")), std::string::npos)
            << c.file << "\n"
            << Output();
        // Asks about the entry itself without following a link, which shows that the pipe or link
        // was renamed and not copied.
        EXPECT_TRUE(fs::is_symlink(data / (c.file + std::string(".broken-1"))) ||
                    fs::is_fifo(data / (c.file + std::string(".broken-1"))))
            << c.file << " is kept aside";
    }
}

// When a damaged saved game cannot even be moved aside, the game still plays, on defaults, says so
// once, and leaves the file as it was.
TEST_F(Runner, ASavedGameThatCannotBeMovedAsideIsLeftAsItWas) {
    // JSON cut off in the middle of an entry, as a write that was interrupted would leave it. The
    // coins make it easy to tell from the defaults.
    const std::string damaged = R"({"main":{"coins":777,"unlocked_levels":[{"id")";
    fs::create_directories(m_folder / "data");
    std::ofstream(m_folder / "data" / "data.bin") << damaged;
    // The preloaded library stands in the way of the move. AddressSanitizer stops a program when
    // another library is loaded ahead of it, so that check is turned off for builds that use it.
    // Both settings are split at spaces, so the library's path must hold none.
    ASSERT_EQ(Zet("--headless --scene PlayerPlayground --frames 30",
                  "LD_PRELOAD=" ZET_REFUSE_MOVING_ASIDE " ASAN_OPTIONS=verify_asan_link_order=0"),
              0)
        << Output();
    const std::string output = Output();
    const std::string line =
        "could not be moved aside, so the defaults are used and nothing is saved over it";
    ASSERT_NE(output.find(line), std::string::npos) << output;
    // Searches again from one character past the first hit. The assertion above has to come first:
    // with no hit, the position plus one would wrap round to 0.
    EXPECT_EQ(output.find(line, output.find(line) + 1), std::string::npos) << "said once\n" << output;
    EXPECT_EQ(Read(m_folder / "data" / "data.bin"), damaged);
}

TEST_F(Runner, ExportSoundsWritesEveryClipAndMusicLoopAsWav) {
    // Exporting needs neither a scene nor a number of frames: the run ends by itself once the
    // files are written.
    ASSERT_EQ(Zet("--export-sounds " + (m_folder / "sounds").string()), 0) << Output();
    for (const char* clip : {"step", "land", "jump", "slide_loop", "coin", "chest", "explosion", "laser_hum",
                             "shot", "door", "ui_click", "death", "music_home", "music_level"}) {
        const fs::path wav = m_folder / "sounds" / (std::string(clip) + ".wav");
        ASSERT_TRUE(fs::exists(wav)) << clip;
        // The usual WAV header takes 44 bytes, so a file holding a header and no sound stays far
        // below this limit.
        EXPECT_GT(fs::file_size(wav), 1000u) << clip;
        EXPECT_EQ(Read(wav).substr(0, 4), "RIFF") << clip;
    }
}

TEST_F(Runner, AClientJoinsAHostOnLoopbackAndLoadsItsScene) {
    // One port for both processes, turned into text because it goes onto both command lines.
    const std::string port = std::to_string(FreePort());
    const fs::path hostEvents = m_folder / "host.jsonl";
    const fs::path clientEvents = m_folder / "client.jsonl";
    // Both run paced at 50 frames a second: the host for 4 s, the client for 2 s after it.
    ChildProcess host({ChildProcess::BuiltProgram("zet"), "--headless", "--paced", "--delta", "0.02",
                       "--frames", "200", "--scene", "Playground", "--host", port, "--events",
                       hostEvents.string(), "--data-dir", (m_folder / "host").string()},
                      m_folder / "host.txt");
    // The client may start only once the host's log reports its server; started earlier, it could
    // ask for a connection that nobody answers yet.
    ASSERT_TRUE(WaitUntilHosting(hostEvents)) << "the host never started its server";
    // The client starts in another scene than the host, so a loaded Playground in its log can only
    // come from following the host. Each process has its own data folder and log, so neither
    // writes over the other's.
    ChildProcess client({ChildProcess::BuiltProgram("zet"), "--headless", "--paced", "--delta", "0.02",
                         "--frames", "100", "--scene", "SceneLoader", "--connect", "enet://127.0.0.1:" + port,
                         "--events", clientEvents.string(), "--data-dir", (m_folder / "client").string()},
                        m_folder / "client.txt");
    // The client is expected to end first. The host's 200 frames leave it time after the client's
    // 100 to notice the departure that is checked last.
    EXPECT_EQ(client.Wait(), 0) << Read(m_folder / "client.txt");
    EXPECT_EQ(host.Wait(), 0) << Read(m_folder / "host.txt");

    const auto events = ReadEventLines(clientEvents);
    EXPECT_TRUE(HasEvent(events, "net", "connected", "client"));
    // HasEvent does not compare scene names, so the client's records are searched here by hand.
    bool loadedPlayground = false;
    for (const auto& e : events) {
        loadedPlayground =
            loadedPlayground || (e.value("type", "") == "scene" && e.value("event", "") == "loaded" &&
                                 e.value("scene", "") == "Playground");
    }
    EXPECT_TRUE(loadedPlayground) << "the client follows the host's scene";
    EXPECT_TRUE(HasEvent(ReadEventLines(hostEvents), "net", "connected", "server"));
    // The logs are read only after both processes have ended, when nothing more is being written
    // to them.
    EXPECT_TRUE(HasEvent(ReadEventLines(hostEvents), "net", "disconnected", "server"))
        << "the host notices the client leave";
}

} // namespace
