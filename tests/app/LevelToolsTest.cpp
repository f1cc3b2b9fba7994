// The generator's tools of the game executable, run as a person comparing two runs would run them.

#include "tests/support/ChildProcess.hpp"
#include "tests/support/TestFolder.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// What one run of the tool leaves to check: its exit code and the text it printed. The tests read
// three codes: 0 for success, 1 for a level that was checked and failed, 2 for a request that was
// refused.
struct ZetRun {
    int exitCode;
    std::string output;
};

// Reads the output to its end before asking for the exit code, so the result holds all that the
// run printed.
ZetRun Zet(const std::vector<std::string>& arguments) {
    std::vector<std::string> command = {ChildProcess::BuiltProgram("zet")};
    command.insert(command.end(), arguments.begin(), arguments.end());
    ChildProcess zet(command);
    std::string output = zet.ReadAll();
    return {zet.Wait(), std::move(output)};
}

} // namespace

// The same request in two processes must give the same text, and the neighbouring seed a different
// one; without the second check a tool that ignored its seed would pass.
TEST(LevelTools, LayoutPrintsOneDocumentThatTwoProcessesAgreeOn) {
    const ZetRun first = Zet({"--layout", "3:12345"});
    ASSERT_EQ(first.exitCode, 0);
    EXPECT_EQ(Zet({"--layout", "3:12345"}).output, first.output);
    EXPECT_NE(Zet({"--layout", "3:12346"}).output, first.output);

    // With exceptions turned off, text that is not exactly one JSON document becomes a discarded
    // value, so the next line fails and shows the output instead of throwing.
    const nlohmann::json layout = nlohmann::json::parse(first.output, nullptr, false);
    ASSERT_TRUE(layout.is_object()) << first.output;
    // The request 3:12345 comes back in its two parts: 3 as the module complexity_03, 12345 as the
    // seed.
    EXPECT_EQ(layout["module"], "complexity_03");
    EXPECT_EQ(layout["seed"], 12345);
    ASSERT_GE(layout["chunks"].size(), 2u);
    EXPECT_EQ(layout["chunks"][0]["type"], "Entrance");
    EXPECT_EQ(layout["chunks"][0]["cell"], nlohmann::json::array({0, 0}));
    EXPECT_FALSE(layout["connections"].empty());
    for (const char* stage : {"layout", "patterns", "tilemap"}) {
        EXPECT_EQ(layout["random"][stage].get<std::string>().size(), 32u) << stage;
    }
    EXPECT_TRUE(layout["layers"].contains("Ground"));
}

TEST(LevelTools, ALayoutRequestThatIsNotTwoNumbersIsRefused) {
    // In turn: no seed, a module that is no number, an empty seed, a seed past what 32 bits hold
    // (about 4.29 billion), and one part too many.
    for (const char* request : {"3", "x:1", "3:", "3:99999999999", "1:2:3"}) {
        const ZetRun run = Zet({"--layout", request});
        EXPECT_EQ(run.exitCode, 2) << request;
        EXPECT_TRUE(run.output.empty()) << request;
    }
}

TEST(LevelTools, CheckLevelPrintsOneLineOfTheLevelsThatPassed) {
    // The seed range counts both its ends: 1-3 is seeds 1, 2 and 3, hence the total of 3.
    const ZetRun run = Zet({"--check-level", "generate:4", "--seeds", "1-3"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, "{\"passed\":3,\"total\":3,\"failing\":[]}\n");
    // A word for a number, a misspelt kind of level, a range that runs backwards, and a single
    // seed where a range is wanted. The failure message shows only the level, so the two seed
    // cases read alike.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--check-level", "generate:x"}, {"--check-level", "generated:4"},
          {"--check-level", "generate:4", "--seeds", "9-1"}, {"--check-level", "generate:4", "--seeds", "5"}}) {
        EXPECT_EQ(Zet(arguments).exitCode, 2) << arguments[1];
    }
}

TEST(LevelTools, CheckLevelReadsTheHandMadeLevelsAndMapFiles) {
    for (const char* level : {"level:0", "level:1"}) {
        const ZetRun run = Zet({"--check-level", level});
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.output, "{\"passed\":1,\"total\":1,\"failing\":[]}\n") << level;
    }
    // A map of ground alone has no start to set out from.
    const TestFolder folder;
    const std::string map = (folder / "ground.map").string();
    // The temporary stream closes at the end of this statement, so the map is complete on disk
    // before the tool reads it. Its bounds include both ends: x from 0 to 1 and y from 0 to 0 make
    // two cells, one for each tile listed.
    std::ofstream(map) << R"({"m_mapName":"ground","m_tilemapGroupData":[{"m_name":"Ground","m_minX":0,)"
                       << R"("m_minY":0,"m_maxX":1,"m_maxY":0,"m_tiles":[262143,262143]}]})";
    // This map can be read but does not pass, which is exit code 1 with a report. The two requests
    // below name levels that do not exist, which is code 2.
    const ZetRun empty = Zet({"--check-level", "map:" + map});
    EXPECT_EQ(empty.exitCode, 1) << empty.output;
    EXPECT_EQ(empty.output, "{\"passed\":0,\"total\":1,\"failing\":[\"map:" + map + "\"]}\n");
    EXPECT_EQ(Zet({"--check-level", "level:99"}).exitCode, 2);
    EXPECT_EQ(Zet({"--check-level", "map:/nonexistent/level.map"}).exitCode, 2);
}
