// The game executable's network options: ports and addresses it refuses before it starts, and a join
// that never gets in, which ends the run with a line that says why.

#include "tests/support/ChildProcess.hpp"
#include "tests/support/FreePort.hpp"
#include "tests/support/TestFolder.hpp"

#include <gtest/gtest.h>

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
