/*
 * Checks which server addresses ServerUri::Parse accepts and which it turns down, and that the
 * text ToString writes can be parsed again.
 */
#include "engine/net/ServerUri.hpp"

#include <gtest/gtest.h>

using engine::ServerUri;

TEST(ServerUri, ParsesTheTransportFormWithDefaults) {
    struct Case {
        const char* text;
        const char* host;
        std::uint16_t port;
    };
    const Case cases[] = {
        {"enet://127.0.0.1:7778", "127.0.0.1", 7778},
        {"enet://localhost", "localhost", 7777},
        {"enet://10.0.0.5:7777/", "10.0.0.5", 7777},
        {"127.0.0.1:9000", "127.0.0.1", 9000},
        {"myhost", "myhost", 7777},
    };
    for (const Case& c : cases) {
        const auto uri = ServerUri::Parse(c.text);
        // Stops the test on a refused address, since the next lines read through the optional.
        ASSERT_TRUE(uri.has_value()) << c.text;
        EXPECT_EQ(uri->host, c.host) << c.text;
        EXPECT_EQ(uri->port, c.port) << c.text;
    }
}

TEST(ServerUri, RefusesOtherSchemesAndBadPorts) {
    // 65536 is one above the largest 16-bit port, and 0 is turned down as well. "12ab" shows that
    // a number with other characters behind it is refused, not cut to 12.
    for (const char* text : {"kcp://host:7777", "enet://", "enet://host:0", "enet://host:65536",
                             "enet://host:12ab", "enet://host:", "", "enet://a b:1"}) {
        EXPECT_FALSE(ServerUri::Parse(text).has_value()) << text;
    }
}

TEST(ServerUri, PrintsTheFullForm) {
    EXPECT_EQ((ServerUri{"127.0.0.1", 7777}.ToString()), "enet://127.0.0.1:7777");
    EXPECT_EQ(ServerUri::Parse(ServerUri{"host", 1234}.ToString())->port, 1234);
}
