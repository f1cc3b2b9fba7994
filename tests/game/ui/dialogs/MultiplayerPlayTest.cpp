// Devices on a simulated local network of their own (network namespaces on a bridge, made and removed
// here), each running the game and pressing the multiplayer button: the first finds nobody and hosts,
// the second finds it and joins within the search's time, and a third sees the same host, is turned
// away by the full game and is told so.

#include "tests/support/ChildProcess.hpp"
#include "tests/support/EventLines.hpp"
#include "tests/support/NetworkNamespaces.hpp"
#include "tests/support/TestFolder.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Taps the home screen's multiplayer button, then the window's "play together".
const fs::path SCRIPT = fs::path(ZET_SOURCE_DIR) / "tests/game/ui/dialogs/scripts/play_together.json";
// Frames a second of the paced runs, and the frame of the "play together" tap.
constexpr int FPS = 50;
constexpr int PRESS_FRAME = 92;

class MultiplayerPlay : public ::testing::Test {
protected:
    // The game on device `device`, headless and paced, with the script and a data folder of its own.
    std::unique_ptr<ChildProcess> Start(const NetworkNamespaces& network, int device, int frames) const {
        const std::string name = Name(device);
        const std::vector<std::string> zet = {ChildProcess::BuiltProgram("zet"),
                                              "--headless",
                                              "--paced",
                                              "--delta",
                                              "0.02",
                                              "--frames",
                                              std::to_string(frames),
                                              "--input",
                                              SCRIPT.string(),
                                              "--events",
                                              (m_folder.path() / (name + ".jsonl")).string(),
                                              "--data-dir",
                                              (m_folder.path() / (name + "-data")).string()};
        return std::make_unique<ChildProcess>(network.Inside(device, zet), m_folder.path() / (name + ".txt"));
    }
    static std::string Name(int device) { return "device" + std::to_string(device); }
    std::string Output(int device) const {
        std::ifstream in(m_folder.path() / (Name(device) + ".txt"));
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The events of a device's run of this type and name.
    std::vector<json> Events(int device, const std::string& type, const std::string& event) const {
        std::vector<json> events = ReadEventLines(m_folder.path() / (Name(device) + ".jsonl"));
        std::erase_if(events, [&type, &event](const json& record) {
            return record.value("type", "") != type || record.value("event", "") != event;
        });
        return events;
    }

    TestFolder m_folder;
};

TEST_F(MultiplayerPlay, TheFirstDeviceHostsTheSecondJoinsItInTimeAndAThirdSeesItButIsToldTheGameIsFull) {
    if (const std::optional<std::string> why = NetworkNamespaces::Unavailable()) {
        GTEST_SKIP() << *why;
    }
    NetworkNamespaces network(3);
    ASSERT_TRUE(network.ready()) << network.error();

    // Device 0 presses first and hosts 4.1 s later; device 1 presses once it hosts, device 2 later.
    auto host = Start(network, 0, 30 * FPS);
    ::usleep(7'000'000);
    auto joiner = Start(network, 1, 12 * FPS);
    ::usleep(5'000'000);
    auto third = Start(network, 2, 8 * FPS);
    EXPECT_EQ(third->Wait(), 0) << Output(2);
    EXPECT_EQ(joiner->Wait(), 0) << Output(1);
    host->Kill(SIGTERM);
    host->Wait();

    EXPECT_EQ(Events(0, "multiplayer", "host").size(), 1u) << Output(0);
    EXPECT_TRUE(Events(0, "multiplayer", "found").empty()) << "nobody hosted before it";

    const std::string hostAddress = NetworkNamespaces::Address(0);
    const std::vector<json> searches = Events(1, "multiplayer", "search");
    const std::vector<json> found = Events(1, "multiplayer", "found");
    ASSERT_EQ(searches.size(), 1u) << Output(1);
    ASSERT_EQ(found.size(), 1u) << Output(1);
    EXPECT_NE(found[0]["uri"].get<std::string>().find(hostAddress), std::string::npos) << found[0];
    EXPECT_LT(found[0]["frame"].get<int>() - searches[0]["frame"].get<int>(), static_cast<int>(3.1 * FPS))
        << "joined within the search";
    EXPECT_TRUE(Events(1, "multiplayer", "host").empty()) << "it never hosts";
    int serverConnections = 0;
    for (const json& connected : Events(0, "net", "connected")) {
        serverConnections += connected.value("side", "") == "server" ? 1 : 0;
    }
    EXPECT_GE(serverConnections, 2) << "its own client, then the joined device";

    const std::vector<json> seen = Events(2, "multiplayer", "found");
    ASSERT_FALSE(seen.empty()) << Output(2);
    EXPECT_NE(seen[0]["uri"].get<std::string>().find(hostAddress), std::string::npos) << seen[0];
    EXPECT_GT(seen[0]["frame"].get<int>(), PRESS_FRAME);
    // The host has room for one more device only: the third is turned away, goes home alone and is
    // told so.
    bool told = false;
    for (const json& toast : Events(2, "ui", "toast")) {
        told = told || toast["frame"].get<int>() > seen[0]["frame"].get<int>();
    }
    EXPECT_TRUE(told) << Output(2);
}

} // namespace
