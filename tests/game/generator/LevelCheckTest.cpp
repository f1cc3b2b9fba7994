/*
 * Runs the whole level check on a small walled room and looks at the report it returns. Each test
 * builds a fresh room, puts start, exit and spikes into the environment layer, and passes the
 * layers together with a callback that turns cell values into names. The reports cover a level
 * that passes, the missing start, the missing exit and an exit the player can't get to.
 */
#include "game/generator/LevelCheck.hpp"

#include "engine/tilemap/TileData.hpp"
#include "tests/game/generator/LayerPicture.hpp"

#include <gtest/gtest.h>

namespace {

// These ids tie Room::Place to Carried: a tile placed under an id that Carried doesn't list gets
// no name.
constexpr std::uint16_t START = 300;
constexpr std::uint16_t EXIT = 301;
constexpr std::uint16_t SPIKES = 314;

std::string Carried(std::uint32_t value) {
    switch (engine::TileData{value}.tileId()) {
    case START:
        return "PlayerStart";
    case EXIT:
        return "Exit";
    case SPIKES:
        return "Spikes";
    default:
        return "";
    }
}

// A closed room six cells high with a floor of ground.
struct Room {
    GeneratorLayerGroup layers;
    // Both references point into layers, so layers must stay declared before them. The first one
    // must also survive the second AddLayer call, since the constructor paints through it.
    GeneratorLayer& ground = layers.AddLayer("Ground");
    GeneratorLayer& environment = layers.AddLayer("Environment");

    // Eight rows put the floor at y = 0 and the ceiling at y = 7, so things standing on the floor
    // go to y = 1, with x from 1 to 14.
    Room() {
        // clang-format off
        LayerPicture::Paint(ground, {"################",
                                     "#..............#",
                                     "#..............#",
                                     "#..............#",
                                     "#..............#",
                                     "#..............#",
                                     "#..............#",
                                     "################"});
        // clang-format on
    }
    void Place(std::uint16_t tile, int x, int y) { environment.Set(x, y, engine::TileData::Tile(tile)); }
};

} // namespace

TEST(LevelCheck, AStartAndAnExitOnOneFloorPass) {
    Room room;
    room.Place(START, 2, 1);
    room.Place(EXIT, 13, 1);
    const LevelCheck::Report report = LevelCheck::Check(room.layers, Carried);
    EXPECT_TRUE(report.m_passed) << report.m_failure;
    // A pass must come from a search that really visited something.
    EXPECT_GT(report.m_explored, 0);
}

TEST(LevelCheck, ALevelWithoutAStartOrAnExitFailsAndSaysWhy) {
    Room noStart;
    noStart.Place(EXIT, 13, 1);
    EXPECT_EQ(LevelCheck::Check(noStart.layers, Carried).m_failure, "no start");
    Room noExit;
    noExit.Place(START, 2, 1);
    EXPECT_EQ(LevelCheck::Check(noExit.layers, Carried).m_failure, "no exit");
}

TEST(LevelCheck, SpikesAreJumpedWhereTheyAreNarrowAndStopThePlayerWhereTheyAreNot) {
    // Spikes on x = 3 to 5 are three cells to clear; on x = 3 to 13 they are eleven and run right
    // up to the exit at x = 14.
    for (const auto& [last, passes] : std::vector<std::pair<int, bool>>{{5, true}, {13, false}}) {
        Room room;
        room.Place(START, 1, 1);
        room.Place(EXIT, 14, 1);
        for (int x = 3; x <= last; ++x) {
            room.Place(SPIKES, x, 1);
        }
        const LevelCheck::Report report = LevelCheck::Check(room.layers, Carried);
        EXPECT_EQ(report.m_passed, passes) << "spikes from x = 3 to " << last;
        EXPECT_EQ(report.m_failure, passes ? "" : "exit out of reach");
    }
}
