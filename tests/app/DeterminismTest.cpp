// The same scene, seed and scripted input, run in two processes of the game executable, end in the
// same world: the same hash of every object's position, velocity and state after the last frame.
//
// On x86-64 the release (-O3), debug (-O0) and test (-O2 with sanitizers) builds give the same hashes
// too, and build the same generated levels: tests/game/generator/GeneratedLevelTest.cpp pins the
// layout, layers and random stream of fixed seeds, so every build that passes it builds them alike. Our code is built with -ffp-contract=off so that builds for processors with fused multiply-add
// (arm64, x86-64 with -mfma) do as well: contracted, a * b + c rounds once instead of twice and both
// scenes below end elsewhere. What cannot be pinned from here: Box2D and the maths library come from
// the system, so another platform's builds of them may still end in another world.

#include "tests/support/ChildProcess.hpp"
#include "tests/support/TestFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Play {
    std::string name;
    int frames;
    // The scene and what else the run is given.
    std::vector<std::string> arguments;
};

// build/bin/zet headless at 50 frames a second, printing its state hash at the end.
std::unique_ptr<ChildProcess> StartZet(const TestFolder& folder, const std::string& name, const Play& play,
                                       int seed) {
    std::vector<std::string> arguments = {ChildProcess::BuiltProgram("zet"),
                                          "--headless",
                                          "--delta",
                                          "0.02",
                                          "--frames",
                                          std::to_string(play.frames),
                                          "--seed",
                                          std::to_string(seed),
                                          "--data-dir",
                                          (folder / name).string(),
                                          "--state-hash"};
    arguments.insert(arguments.end(), play.arguments.begin(), play.arguments.end());
    return std::make_unique<ChildProcess>(arguments);
}

// The hash the run printed, once it has ended; empty when it printed none or failed.
std::string StateHash(ChildProcess& zet) {
    const std::string output = zet.ReadAll();
    const std::string prefix = "state hash ";
    const std::size_t at = output.find(prefix);
    const bool ended = zet.Wait() == 0;
    return ended && at != std::string::npos ? output.substr(at + prefix.size(), 16) : std::string();
}

// The playground's spawner draws the position, size and turn of every crate and ball from the
// random stream; the player playground runs the scripted course through the controller; the
// generated level is built from its complexity and seed, objects and player included.
const Play PLAYGROUND{"Playground", 300, {"--scene", "Playground"}};
const Play COURSE{"PlayerPlayground",
                  620,
                  {"--scene", "PlayerPlayground", "--input",
                   (fs::path(ZET_SOURCE_DIR) / "tests/game/player/scripts/course.json").string()}};
const Play GENERATED{"Generator", 200, {"--generate", "3:12345"}};

TEST(Determinism, TwoProcessesWithTheSameSeedAndInputEndInTheSameWorld) {
    const TestFolder folder;
    for (const Play& play : {PLAYGROUND, COURSE, GENERATED}) {
        const auto first = StartZet(folder, play.name + "-first", play, 7);
        const auto second = StartZet(folder, play.name + "-second", play, 7);
        const std::string hash = StateHash(*first);
        ASSERT_EQ(hash.size(), 16u) << play.name << " printed no state hash";
        EXPECT_EQ(StateHash(*second), hash) << play.name << ": two runs of the same seed and input disagree";
    }
}

TEST(Determinism, AnotherSeedEndsInAnotherWorld) {
    const TestFolder folder;
    const auto seven = StartZet(folder, "seven", PLAYGROUND, 7);
    const auto eight = StartZet(folder, "eight", PLAYGROUND, 8);
    const std::string hash = StateHash(*seven);
    ASSERT_EQ(hash.size(), 16u);
    EXPECT_NE(StateHash(*eight), hash) << "the hash does not see what the spawner drew";
}

} // namespace
