// Two processes on loopback: the host opens its map list, types a map's name and plays it, and the
// client, which has no such map, plays the same map: the map travels with the request.

#include "tests/support/FreePort.hpp"
#include "tests/support/PlayRun.hpp"
#include "tests/support/WaitUntilHosting.hpp"

#include "engine/core/TextFile.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path SCRIPTS = fs::path(ZET_SOURCE_DIR) / "tests/game/editor/scripts";

// Three coins on the ground of an otherwise empty map: the coins show it is this map that is played.
constexpr const char* CASTLE = R"({"m_mapName":null,"m_tilemapGroupData":[)"
                               R"({"m_name":"Ground","m_minX":0,"m_minY":0,"m_maxX":9,"m_maxY":0,)"
                               R"("m_tiles":[0,0,0,0,0,0,0,0,0,0]},)"
                               R"({"m_name":"Environment","m_minX":2,"m_minY":1,"m_maxX":6,"m_maxY":1,)"
                               R"("m_tiles":[300,302,302,302,4294967295]}]})";

class EditorPlay : public PlayRun {
protected:
    EditorPlay() : PlayRun("Home") {}
};

TEST_F(EditorPlay, AMapTheHostPlaysFromItsListIsPlayedByTheClientToo) {
    ASSERT_TRUE(engine::TextFile::WriteAtomically(Path("host-data") / "Maps" / "castle.map", CASTLE));
    const std::string port = std::to_string(FreePort());
    // The host outlives the client by seconds: a client whose host is gone goes back home alone.
    auto host = StartZet("host", 600, {"--paced", "--host", port, "--input",
                                       (SCRIPTS / "host_plays_map.json").string()});
    ASSERT_TRUE(WaitUntilHosting(Path("host.jsonl"))) << "the host never started its server";
    auto client = StartZet("client", 350, {"--paced", "--connect", "enet://127.0.0.1:" + port});
    ASSERT_EQ(client->Wait(), 0) << Output("client");
    ASSERT_EQ(host->Wait(), 0) << Output("host");

    for (const std::string peer : {"host", "client"}) {
        SCOPED_TRACE(peer + "\n" + Output(peer));
        bool tested = false;
        for (const json& event : Events(peer, "scene")) {
            tested = tested || (event.value("event", "") == "active" && event.value("to", "") == "MapTest");
        }
        EXPECT_TRUE(tested);
        EXPECT_EQ(DumpedFromTemplate(peer, "Coin").size(), 3u);
    }
    EXPECT_FALSE(fs::exists(Path("client-data") / "Maps" / "castle.map"));
}

} // namespace
