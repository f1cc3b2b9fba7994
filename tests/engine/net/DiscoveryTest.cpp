/*
 * Lets a discovery advertiser and a searcher talk over real UDP sockets on loopback, and also
 * sends the advertiser raw datagrams from plain sockets. Both sides are polled from the test's own
 * thread: requests are answered when the advertiser's Service runs, and replies are picked up by
 * the searcher's. Tests adjust the shared settings before starting the searcher. The last tests
 * cover the record encoding and the choice of targets without an exchange.
 */
#include "engine/net/DiscoveryAdvertiser.hpp"
#include "engine/net/DiscoverySearcher.hpp"
#include "engine/net/UdpSocket.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using engine::DiscoveryAdvertiser;
using engine::DiscoveryRequest;
using engine::DiscoveryResponse;
using engine::DiscoverySearcher;
using engine::DiscoverySettings;
namespace protocol = engine::discovery_protocol;

namespace {

// An advertiser on a free loopback port that answers with a fixed id and URI.
class DiscoveryFixture : public ::testing::Test {
protected:
    void SetUp() override {
        settings.bindAddress = "127.0.0.1";
        settings.broadcastAddress = "127.0.0.1";
        // Port 0 lets the system pick a free one; it is read back below so that the searcher aims
        // at the real port.
        settings.port = 0;
        // The handler notes each sender before any reply goes out, so requestSources also shows
        // requests whose reply was dropped. It reads `uri` when called, so a test may change it
        // after the start.
        ASSERT_TRUE(advertiser.Start(settings, [this](const DiscoveryRequest&, const std::string& from) {
            requestSources.push_back(from);
            return std::optional<DiscoveryResponse>(DiscoveryResponse{-42, uri, {}});
        }));
        settings.port = advertiser.port();
    }

    // Real seconds since the fixture started, the clock both sides are serviced with.
    double Now() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    // Services both sides in turn for the whole time given, without stopping at the first reply,
    // so a test can count everything that arrives.
    std::vector<DiscoveryResponse> SearchFor(double seconds) {
        std::vector<DiscoveryResponse> found;
        const double end = Now() + seconds;
        while (Now() < end) {
            advertiser.Service(Now());
            for (auto& response : searcher.Service(Now())) {
                found.push_back(std::move(response));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return found;
    }

    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    DiscoverySettings settings;
    DiscoveryAdvertiser advertiser;
    DiscoverySearcher searcher;
    std::string uri = "enet://0.0.0.0:7777";
    std::vector<std::string> requestSources;
};

} // namespace

TEST_F(DiscoveryFixture, ASearchOnLoopbackFindsTheHostWithItsEndPoint) {
    // About six requests fit into the 0.3 s, so the test does not hang on a single datagram.
    settings.requestInterval = 0.05;
    ASSERT_TRUE(searcher.Start(settings, {}, Now()));
    const auto found = SearchFor(0.3);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front().serverId, -42);
    EXPECT_EQ(found.front().uri, uri);
    EXPECT_EQ(found.front().endPoint, "127.0.0.1:" + std::to_string(settings.port));
    ASSERT_FALSE(requestSources.empty());
    // rfind with position 0 only tests for a prefix; the searcher's port is not known here.
    EXPECT_EQ(requestSources.front().rfind("127.0.0.1:", 0), 0u);
}

TEST_F(DiscoveryFixture, RepliesToOneSenderAreRateLimited) {
    // Requests every 10 ms for 0.3 s, answered at most every 0.2 s: two answers, not thirty.
    settings.requestInterval = 0.01;
    settings.replyIntervalPerSource = 0.2;
    ASSERT_TRUE(searcher.Start(settings, {}, Now()));
    const auto found = SearchFor(0.3);
    EXPECT_GE(found.size(), 1u);
    EXPECT_LE(found.size(), 2u);
}

TEST_F(DiscoveryFixture, AReplyLargerThanItsRequestIsNotSent) {
    // The 300 characters of host name push the reply past the fixed size of a request.
    uri = "enet://" + std::string(300, 'h') + ":7777";
    settings.requestInterval = 0.05;
    ASSERT_TRUE(searcher.Start(settings, {}, Now()));
    EXPECT_TRUE(SearchFor(0.2).empty());
    // The handler did run, so the search came up empty because the reply was held back, not
    // because the request was lost.
    EXPECT_FALSE(requestSources.empty());
}

TEST_F(DiscoveryFixture, ForeignAndShortDatagramsGetNoAnswer) {
    engine::UdpSocket probe;
    ASSERT_TRUE(probe.Open("127.0.0.1", 0, false));
    DiscoverySettings otherGame = settings;
    // Flipping one bit gives a well-formed request that differs only in its handshake.
    otherGame.handshake ^= 1;
    const auto foreign = protocol::EncodeRequest(otherGame, {});
    const std::vector<std::uint8_t> garbage = {1, 2, 3};
    ASSERT_TRUE(probe.SendTo("127.0.0.1", settings.port, foreign));
    ASSERT_TRUE(probe.SendTo("127.0.0.1", settings.port, garbage));
    // Service is called just once, so both datagrams need time to arrive first.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(advertiser.Service(Now()), 0);
    // The datagrams are turned away before the handler is asked.
    EXPECT_TRUE(requestSources.empty());
    int answers = 0;
    probe.ReceiveAll([&answers](const engine::UdpDatagram&) { ++answers; });
    EXPECT_EQ(answers, 0);
}

TEST_F(DiscoveryFixture, AFloodOfOversizedDatagramsDoesNotHideTheRequestsBehindIt) {
    engine::UdpSocket flood;
    ASSERT_TRUE(flood.Open("127.0.0.1", 0, false));
    const std::vector<std::uint8_t> oversized(5000, 0xAB);
    const auto request = protocol::EncodeRequest(settings, {});
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < 10; ++i) {
            ASSERT_TRUE(flood.SendTo("127.0.0.1", settings.port, oversized));
        }
        // The request comes from a socket of its own, so it is not from the sender of the
        // oversized datagrams.
        engine::UdpSocket asker;
        ASSERT_TRUE(asker.Open("127.0.0.1", 0, false));
        ASSERT_TRUE(asker.SendTo("127.0.0.1", settings.port, request));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // A single call must read past all ten unreadable datagrams; the return value counts the
        // requests answered.
        EXPECT_EQ(advertiser.Service(Now()), 1) << "the request behind the flood is answered at once";
    }
}

TEST_F(DiscoveryFixture, ASearchStopsByItself) {
    settings.searchDuration = 0.05;
    ASSERT_TRUE(searcher.Start(settings, {}, Now()));
    // Twice the search duration passes and nothing calls a stop, so the searcher has to end on its
    // own clock.
    SearchFor(0.1);
    EXPECT_FALSE(searcher.isSearching());
}

TEST(DiscoveryProtocol, RecordsRoundTripAndRequestsHaveTheirFixedSize) {
    const DiscoverySettings settings;
    // Two payload bytes still fill a request of the full fixed size, and decoding has to give back
    // exactly those two without any filling.
    const auto request = protocol::EncodeRequest(settings, DiscoveryRequest{{7, 8}});
    EXPECT_EQ(request.size(), protocol::REQUEST_SIZE);
    EXPECT_EQ(protocol::DecodeRequest(settings, request)->payload, (std::vector<std::uint8_t>{7, 8}));
    // The smallest 64-bit value would show a lost sign or a narrowed id.
    const auto response = protocol::EncodeResponse(settings, {INT64_MIN, "enet://1.2.3.4:7777", {}});
    const auto decoded = protocol::DecodeResponse(settings, response);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->serverId, INT64_MIN);
    EXPECT_EQ(decoded->uri, "enet://1.2.3.4:7777");
    // A payload that does not fit gives an empty result instead of a shortened request.
    EXPECT_TRUE(
        protocol::EncodeRequest(settings, DiscoveryRequest{std::vector<std::uint8_t>(300, 0)}).empty());
}

TEST(DiscoverySearcher, AnExplicitBroadcastAddressIsTheOnlyTarget) {
    EXPECT_EQ(DiscoverySearcher::Targets("127.0.0.1"), (std::vector<std::string>{"127.0.0.1"}));
}
