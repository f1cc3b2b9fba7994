/*
 * Checks how a device searching the local network finds a host and which answers it passes on. One
 * test sends real requests and answers over loopback; the others call ProcessRequest and
 * ProcessResponse directly with made-up senders. An accepted answer gets the sender's host in its
 * address and goes to OnServerFound, while one that nobody could join goes to OnResponseRejected
 * with a warning. Address and port settings are read when the component is created, so they must
 * be stored before that.
 */
#include "game/network/ZetNetworkDiscovery.hpp"

#include "engine/core/CaptureLogSink.hpp"
#include "engine/core/Settings.hpp"
#include "engine/net/NetworkManager.hpp"
#include "engine/net/NetworkServer.hpp"

#include "tests/support/FreePort.hpp"
#include "tests/support/HeadlessEngine.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using engine::LogLevel;
using Network::ZetNetworkDiscovery;

// Discovery on loopback at a free port, as the settings store of a test run sets it.
class ZetNetworkDiscoveryTest : public ::testing::Test {
protected:
    ZetNetworkDiscoveryTest() {
        engine::Settings::SetString(ZetNetworkDiscovery::ADDRESS_SETTING, "127.0.0.1");
        engine::Settings::SetInt(ZetNetworkDiscovery::PORT_SETTING, FreePort());
    }
    // Creates a discovery component whose results go to the shared lists, so host and searcher in
    // one test report to the same place. The interval of 0.05 s has a request going out every two
    // or three frames of 0.02 s.
    ZetNetworkDiscovery& Discovery(const std::string& name) {
        auto& discovery = engine::GameObject::Create(name).AddComponent<ZetNetworkDiscovery>();
        discovery.m_settings.bindAddress = "127.0.0.1";
        discovery.m_settings.requestInterval = 0.05;
        m_found.push_back(
            discovery.OnServerFound.Add([this](const engine::DiscoveryResponse& r) { found.push_back(r); }));
        m_found.push_back(
            discovery.OnResponseRejected.Add([this](const std::string& why) { rejected.push_back(why); }));
        return discovery;
    }

    HeadlessEngine m_engine;
    std::vector<engine::DiscoveryResponse> found;
    std::vector<std::string> rejected;

private:
    // Holds the subscriptions to both events, found and rejected, for every component made. Being
    // declared last, it is destroyed first, before the lists its callbacks write to.
    std::vector<engine::Subscription> m_found;
};

TEST_F(ZetNetworkDiscoveryTest, ASearchingDeviceFindsTheHostAtTheAddressItsAnswerCameFrom) {
    auto& manager = engine::GameObject::Create("NetworkManager").AddComponent<engine::NetworkManager>();
    manager.m_bindAddress = "127.0.0.1";
    // The system picks the game's port, so the expected address below asks the server for the real
    // one. This port is separate from the discovery port in the settings.
    manager.m_port = 0;
    ASSERT_TRUE(manager.StartHost());
    ZetNetworkDiscovery& host = Discovery("Host");
    ASSERT_TRUE(host.AdvertiseServer());
    ZetNetworkDiscovery& searcher = Discovery("Searcher");
    EXPECT_EQ(searcher.m_settings.broadcastAddress, "127.0.0.1");
    ASSERT_TRUE(searcher.StartDiscovery());
    // Real sockets need real time, so each frame also sleeps 2 ms. The loop ends with the first
    // answer and gives up after 200 frames, at least 0.4 s.
    for (int frame = 0; frame < 200 && found.empty(); ++frame) {
        m_engine.RunFrame(0.02f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front().serverId, host.serverId());
    // The answer carries the game's port, not the port used for discovery.
    EXPECT_EQ(found.front().uri, "enet://127.0.0.1:" + std::to_string(engine::NetworkServer::Get().port()));
    EXPECT_TRUE(rejected.empty());
}

TEST_F(ZetNetworkDiscoveryTest, AnswersNobodyCouldJoinAreDroppedAndTold) {
    ZetNetworkDiscovery& searcher = Discovery("Searcher");
    struct Case {
        const char* uri;
        const char* endPoint;
        const char* joinAt; // empty: rejected
    };
    const Case cases[] = {
        {"enet://localhost:7000", "192.168.1.20:47777", "enet://192.168.1.20:7000"},
        {"enet://0.0.0.0:7777", "10.0.0.5:40000", "enet://10.0.0.5:7777"},
        {"enet://localhost:7000", "0.0.0.0:47777", ""},
        {"enet://localhost:7000", "255.255.255.255:47777", ""},
        {"enet://localhost:7000", "239.1.2.3:47777", ""},
        {"enet://localhost:7000", "not an address", ""},
        {"http://localhost:7000", "192.168.1.20:47777", ""},
        {"enet://localhost:0", "192.168.1.20:47777", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.uri) + " from " + c.endPoint);
        // One searcher serves all the cases, so the lists are emptied to count only the current
        // answer.
        found.clear();
        rejected.clear();
        const engine::CaptureLogSink::Scope capture;
        searcher.ProcessResponse({7, c.uri, {}}, c.endPoint);
        if (*c.joinAt != '\0') {
            ASSERT_EQ(found.size(), 1u);
            EXPECT_EQ(found.front().uri, c.joinAt);
            // The sender's address is kept unchanged beside the rewritten one.
            EXPECT_EQ(found.front().endPoint, c.endPoint);
        } else {
            EXPECT_TRUE(found.empty());
            EXPECT_EQ(rejected.size(), 1u);
            // The warning names the sender, so a rejected answer can be traced to its device.
            EXPECT_TRUE(capture->Contains(LogLevel::Warning, c.endPoint));
        }
    }
}

TEST_F(ZetNetworkDiscoveryTest, ADeviceThatIsNotHostingAnswersNothing) {
    ZetNetworkDiscovery& discovery = Discovery("Discovery");
    const engine::CaptureLogSink::Scope capture;
    EXPECT_FALSE(discovery.ProcessRequest({}, "127.0.0.1:5000"));
    EXPECT_TRUE(capture->Contains(LogLevel::Error, "Transport ENet does not support network discovery"));
    // Having a manager is not enough: without StartHost there is no game to offer, so the request
    // still gets no answer.
    engine::GameObject::Create("NetworkManager").AddComponent<engine::NetworkManager>();
    EXPECT_FALSE(discovery.ProcessRequest({}, "127.0.0.1:5000")) << "a manager that is not hosting";
}

// Does without the fixture, which would set a loopback address; with no address set, the component
// keeps the wildcard "*".
TEST(ZetNetworkDiscoverySettings, ARealDeviceBroadcastsOnEveryInterfaceAndABadPortIsRefused) {
    HeadlessEngine engine;
    // Ports end at 65535, so 70000 is refused, logged with its value and replaced by the default
    // port.
    engine::Settings::SetInt(ZetNetworkDiscovery::PORT_SETTING, 70000);
    const engine::CaptureLogSink::Scope capture;
    auto& discovery = engine::GameObject::Create("Discovery").AddComponent<ZetNetworkDiscovery>();
    EXPECT_EQ(discovery.m_settings.broadcastAddress, "*");
    EXPECT_EQ(discovery.m_settings.port, engine::DiscoverySettings::DEFAULT_PORT);
    EXPECT_TRUE(capture->Contains(LogLevel::Error, "discovery_port 70000"));
}

} // namespace
