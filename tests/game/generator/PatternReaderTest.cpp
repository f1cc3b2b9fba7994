/*
 * Checks how a pattern written as JSON is read into tile values and settings, and how faults in it
 * are reported. The valid object from Platform() is the base: tests read it as it is or change one
 * field first. Its characters are resolved through the shared Legend(), built over TILE_SET,
 * together with the legend the pattern brings itself. Where input is refused or left out, a
 * captured log shows what was said about it.
 */
#include "game/generator/PatternReader.hpp"

#include "engine/core/CaptureLogSink.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using engine::TileData;

namespace {

// The ids here are the ones expected below: Ground is brush 1, Platform is brush 2, and tile 302
// carries a Coin.
const nlohmann::json TILE_SET = {
    {"brushes", {{{"id", 1}, {"name", "Ground"}}, {{"id", 2}, {"name", "Platform"}}}},
    {"tiles", {{{"id", 0}, {"image", "tiles/a"}}, {{"id", 302}, {"carries", "Coin"}}}},
};

TileLegend Legend() {
    return TileLegend::Read({{".", "empty"}, {"#", {{"brush", "Ground"}}}, {"c", {{"carries", "Coin"}}}},
                            TILE_SET, "legend");
}

// Builds a new object on each call, so a test may erase or overwrite fields freely. Its own legend
// adds '=', which Legend() lacks, so the row "=c" can be read only with both legends together.
nlohmann::json Platform() {
    return {{"maskID", "platforms"},
            {"probability", 0.3},
            {"radius", 4},
            {"layerBefore", "Ground"},
            {"offset", {1, 2}},
            {"expand", {0, 1}},
            {"chunkTypes", {"Normal", "Landing"}},
            {"before", {"..", "#."}},
            {"after", {"=c"}},
            {"legend", {{"=", {{"brush", "Platform"}}}}}};
}

} // namespace

TEST(PatternReader, ReadsBlocksTopRowFirstThroughTheLegend) {
    const auto pattern = PatternReader::Read(Platform(), "platforms/floating", Legend());
    ASSERT_TRUE(pattern);
    EXPECT_EQ(pattern->m_name, "platforms/floating");
    EXPECT_EQ(pattern->m_maskID, "platforms");
    EXPECT_EQ(pattern->m_propability, 0.3f);
    EXPECT_EQ(pattern->m_radius, 4.0f);
    // The object names only layerBefore, and the layer written to comes out the same.
    EXPECT_EQ(pattern->m_layerNameAfter, "Ground");
    EXPECT_EQ(pattern->m_offset, (IntVec2{1, 2}));
    EXPECT_EQ(pattern->m_expand, (IntVec2{0, 1}));
    EXPECT_EQ(pattern->ReturnSelectedElements(), (std::vector<int>{0, 2}));
    EXPECT_EQ(pattern->m_before.Size(), (IntVec2{2, 2}));
    // The last string is row 0: of {"..", "#."} the '#' lands at (0, 0), and the ".." above it
    // fills y = 1.
    EXPECT_EQ(pattern->m_before.At(0, 0), TileData::Brush(1));
    EXPECT_EQ(pattern->m_before.At(1, 0), TileData::Empty());
    EXPECT_EQ(pattern->m_before.At(0, 1), TileData::Empty());
    EXPECT_EQ(pattern->m_after.At(0, 0), TileData::Brush(2));
    EXPECT_EQ(pattern->m_after.At(1, 0), TileData::Tile(302));
}

TEST(PatternReader, WithoutChunkTypesEveryTypeIsSelected) {
    nlohmann::json object = Platform();
    object.erase("chunkTypes");
    const auto pattern = PatternReader::Read(object, "p", Legend());
    ASSERT_TRUE(pattern);
    EXPECT_EQ(pattern->ReturnSelectedElements(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST(PatternReader, FaultyPatternsAreRefusedWithTheirNameAndField) {
    struct Case {
        const char* key;
        nlohmann::json value;
    };
    const std::vector<Case> cases = {
        {"before", {"..", "#"}},  // rows of different lengths
        {"before", {"?."}},       // a character the legend lacks
        {"after", nullptr},       // missing
        {"layerBefore", ""},      // missing
        {"chunkTypes", {"Hall"}}, // no such type
        {"probability", "often"}, // wrong kind
        {"offset", {1}},          // not a pair
    };
    for (const Case& c : cases) {
        nlohmann::json object = Platform();
        // A null in the table means the field is absent, so the key is erased instead of being set
        // to null.
        if (c.value.is_null()) {
            object.erase(c.key);
        } else {
            object[c.key] = c.value;
        }
        // Each case has its own capture, so a message from an earlier case cannot satisfy this
        // one.
        engine::CaptureLogSink::Scope log;
        EXPECT_FALSE(PatternReader::Read(object, "broken", Legend())) << c.key;
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Pattern 'broken'")) << c.key;
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, c.key)) << c.key;
    }
}

TEST(TileLegend, EntriesNamingNothingTheTileSetHasAreReportedAndLeftOut) {
    engine::CaptureLogSink::Scope log;
    const TileLegend legend = TileLegend::Read({{"#", {{"brush", "Ground"}}},
                                                {"g", {{"brush", "Grass"}}},
                                                {"k", {{"carries", "Key"}}},
                                                {"ab", "empty"}},
                                               TILE_SET, "legend");
    EXPECT_TRUE(legend.Value('#'));
    EXPECT_FALSE(legend.Value('g'));
    EXPECT_FALSE(legend.Value('k'));
    // The three are the unknown brush, the carried template no tile has, and "ab", whose key is
    // two characters long.
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "names nothing the tile set has"), 3);
    EXPECT_EQ(Legend().CarriedTemplate(TileData::Tile(302).value), "Coin");
    EXPECT_EQ(Legend().CarriedTemplate(TileData::Brush(1).value), "");
}
