// The game executable saves the open map from the editor's menu while the disk is full: the previous
// file stays as it was, byte for byte, no temporary file is left beside it, and the player is told.
// The same run on a disk with room replaces the file, so the first run shows the save was refused.

#include "tests/support/PlayRun.hpp"

#include "engine/core/TextFile.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path SCRIPT = fs::path(ZET_SOURCE_DIR) / "tests/game/editor/scripts/menu_save.json";

// A map as a person might have written it by hand: any save writes it out differently.
constexpr const char* HAND_WRITTEN = R"({ "m_mapName": null, "m_tilemapGroupData": [
  {"m_name": "Ground", "m_minX": 0, "m_minY": 0, "m_maxX": 4, "m_maxY": 0, "m_tiles": [0, 0, 0, 0, 0]}
] }
)";

class MapSaveOnFullDisk : public PlayRun {
protected:
    MapSaveOnFullDisk() : PlayRun("MapEditor") {}

    // Whether the run told the player the map could not be saved.
    bool Told(const std::string& run) const {
        for (const json& event : Events(run, "ui")) {
            if (event.value("event", "") == "toast" &&
                event.value("text", "").find("could not be saved") != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(MapSaveOnFullDisk, KeepsThePreviousFileAndSaysSo) {
    const struct {
        const char* run;
        bool full;
    } cases[] = {{"full", true}, {"room", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.run);
        // The map the editor opens when no map was asked for.
        const fs::path map = Path(std::string(c.run) + "-data") / "temp.map";
        ASSERT_TRUE(engine::TextFile::WriteAtomically(map, HAND_WRITTEN));
        std::vector<std::string> environment;
        if (c.full) {
            environment = {"LD_PRELOAD=" ZET_FULL_DISK_FOR_MAPS, "ASAN_OPTIONS=verify_asan_link_order=0"};
        }
        auto run = StartZet(c.run, 150, {"--input", SCRIPT.string()}, environment);
        ASSERT_EQ(run->Wait(), 0) << Output(c.run);

        const std::string kept = engine::TextFile::Read(map).value_or("");
        EXPECT_EQ(kept == HAND_WRITTEN, c.full) << kept;
        EXPECT_EQ(Told(c.run), c.full) << Output(c.run);
        for (const fs::directory_entry& entry : fs::directory_iterator(map.parent_path())) {
            EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
        }
    }
}

} // namespace
