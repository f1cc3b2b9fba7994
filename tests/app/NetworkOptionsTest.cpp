// The game executable's network options: ports and addresses it refuses before it starts, a join
// that never gets in, which ends the run with a line that says why, and the debug overlay's raw
// start buttons.

#include "tests/support/ChildProcess.hpp"
#include "tests/support/EventLines.hpp"
#include "tests/support/FreePort.hpp"
#include "tests/support/TestFolder.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Outcome {
    int exitCode;
    std::string output;
    double seconds;
};

Outcome Zet(const TestFolder& folder, const std::vector<std::string>& more) {
    std::vector<std::string> arguments = {
        ChildProcess::BuiltProgram("zet"), "--headless", "--paced", "--frames", "600", "--data-dir",
        (folder / "data").string()};
    arguments.insert(arguments.end(), more.begin(), more.end());
    const auto start = std::chrono::steady_clock::now();
    ChildProcess zet(arguments, folder / "out.txt");
    const int exitCode = zet.Wait();
    std::ifstream in(folder / "out.txt");
    return {exitCode,
            {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()},
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()};
}

} // namespace

TEST(NetworkOptions, PortsOutsideTheirRangeAndHostingWhileJoiningAreRefused) {
    const TestFolder folder;
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"--host", "70000"}, "--host: Value 70000 not in range 1 to 65535"},
        {{"--host", "0"}, "--host: Value 0 not in range 1 to 65535"},
        {{"--host", "7777", "--connect", "enet://127.0.0.1:7777"}, "--host excludes --connect"},
        {{"--connect", "enet://127.0.0.1:70000"}, "--connect: not a host address"},
        {{"--connect", "http://127.0.0.1:7777"}, "--connect: not a host address"},
    };
    for (const auto& c : cases) {
        const Outcome run = Zet(folder, c.arguments);
        EXPECT_NE(run.exitCode, 0) << c.message;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

TEST(NetworkOptions, AJoinNobodyAnswersEndsTheRunWithALineSayingSoAndFails) {
    const TestFolder folder;
    // A port nobody listens on: the request is never answered (600 paced frames would be 10 s).
    const Outcome run = Zet(folder, {"--connect", "enet://127.0.0.1:" + std::to_string(FreePort())});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("no answer from the host"), std::string::npos) << run.output;
    EXPECT_LT(run.seconds, 6.0) << "given up on after the join's time-out, not at the end of the run";
}

// The overlay's buttons, tapped as a finger would: "Offline" drops the game hosted on the port, "Host"
// hosts on it again. Without --network-hud the same taps land on the home screen and change nothing.
TEST(NetworkOptions, TheDebugOverlaysButtonsStopAndStartTheHost) {
    const TestFolder folder;
    {
        std::ofstream script(folder / "taps.json");
        // The buttons' middles on a 1280x720 screen, y up: Offline at (60, 615), Host at (60, 695).
        script << R"({"events": [
            {"frame": 30, "touch": {"id": 0, "x": 60, "y": 615, "phase": "began"}},
            {"frame": 32, "touch": {"id": 0, "x": 60, "y": 615, "phase": "ended"}},
            {"frame": 60, "touch": {"id": 0, "x": 60, "y": 695, "phase": "began"}},
            {"frame": 62, "touch": {"id": 0, "x": 60, "y": 695, "phase": "ended"}}
        ]})";
    }
    const std::string port = std::to_string(FreePort());
    const auto serverStarts = [&folder, &port](const std::string& run, std::vector<std::string> more) {
        std::vector<std::string> arguments = {ChildProcess::BuiltProgram("zet"),
                                              "--headless",
                                              "--frames",
                                              "90",
                                              "--host",
                                              port,
                                              "--discovery-address",
                                              "127.0.0.1",
                                              "--input",
                                              (folder / "taps.json").string(),
                                              "--data-dir",
                                              (folder / "data").string(),
                                              "--events",
                                              (folder / (run + ".jsonl")).string()};
        arguments.insert(arguments.end(), more.begin(), more.end());
        ChildProcess zet(arguments, folder / (run + ".txt"));
        EXPECT_EQ(zet.Wait(), 0) << std::ifstream(folder / (run + ".txt")).rdbuf();
        std::vector<std::string> starts;
        for (const nlohmann::json& record : ReadEventLines(folder / (run + ".jsonl"))) {
            if (record.value("event", "") == "server_started") {
                starts.push_back(record.value("text", ""));
            }
        }
        return starts;
    };
    EXPECT_EQ(serverStarts("overlay", {"--network-hud"}), (std::vector<std::string>{port, "offline", port}));
    EXPECT_EQ(serverStarts("plain", {}), std::vector<std::string>{port});
}
