/*
 * Checks tile set loading from two sides: the shipped manifest, read through Load, and small JSON
 * manifests written inside the tests, read through FromManifest. The first group pins ids, tile
 * counts and the tile a brush picks for a neighbour mask, so a change to the art or its manifest
 * has to be matched here. The second group feeds in broken entries and reads the captured log as
 * well as the resulting set, since a bad entry must leave an error behind and must not stop the
 * good ones from loading.
 */
#include "engine/tilemap/TileSet.hpp"

#include "engine/core/CaptureLogSink.hpp"
#include "engine/render/Sprite.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

namespace engine {
namespace {

constexpr const char* MANIFEST = "art/tiles/tileset";

// The arrangement with the diagonals that cannot change the look dropped: a diagonal neighbour matters
// only when both neighbours beside it are there.
std::uint8_t Reduced(int mask) {
    // Each row pairs a diagonal with the two sides that touch it. A mask of NORTH and NORTH_EAST
    // lacks EAST, so NORTH_EAST is cleared and NORTH alone remains. Applied to the 256 possible
    // masks this leaves 47 different results.
    const std::pair<int, int> sides[] = {{TileBrush::NORTH_EAST, TileBrush::NORTH | TileBrush::EAST},
                                         {TileBrush::SOUTH_EAST, TileBrush::SOUTH | TileBrush::EAST},
                                         {TileBrush::SOUTH_WEST, TileBrush::SOUTH | TileBrush::WEST},
                                         {TileBrush::NORTH_WEST, TileBrush::NORTH | TileBrush::WEST}};
    for (const auto& [diagonal, both] : sides) {
        // Comparing with `both` instead of testing for non-zero matters: one side alone would pass
        // a non-zero test and keep a diagonal that cannot show.
        if ((mask & both) != both) {
            mask &= ~diagonal;
        }
    }
    return static_cast<std::uint8_t>(mask);
}

TEST(TileSet, LoadsTheFirstTileSetOntoOneAtlas) {
    const auto tiles = TileSet::Load(MANIFEST);
    ASSERT_TRUE(tiles);
    EXPECT_EQ(tiles->name(), "tiles");
    // Ground, bricks, platform, wires and decoration, and the marker tiles that carry object templates.
    constexpr int DECOR = 8;
    constexpr int CARRIERS = 29;
    // The sum is 151. The two 47s are the full brushes, Ground and Bricks, with one tile for each
    // distinct arrangement.
    EXPECT_EQ(tiles->tileCount(), 47 + 47 + 4 + 16 + DECOR + CARRIERS);
    ASSERT_TRUE(tiles->FindBrush("Ground"));
    EXPECT_EQ(tiles->FindBrush("Ground")->id(), 1);
    EXPECT_EQ(tiles->FindBrush("Platform")->id(), 2);
    EXPECT_EQ(tiles->FindBrush("Bricks")->id(), 3);
    EXPECT_EQ(tiles->FindBrush("Wires")->id(), 4);
    const std::vector<std::uint16_t>& wires = tiles->FindBrush("Wires")->tiles();

    std::set<const Texture*> textures;
    int carriers = 0;
    // Ids have gaps, so the range 0 to 65534 is probed and ids without a tile are passed over.
    for (int id = 0; id < 0xFFFF; ++id) {
        const TileDefinition* tile = tiles->FindTile(static_cast<std::uint16_t>(id));
        if (tile == nullptr) {
            continue;
        }
        // This has to come before the sprite checks below, because a marker has no sprite and
        // would fail the assertion.
        if (!tile->carriedTemplate.empty()) {
            // Markers draw nothing: the object they carry draws itself.
            EXPECT_FALSE(tile->sprite) << id;
            EXPECT_FALSE(tile->solid) << id;
            ++carriers;
            continue;
        }
        // An assertion rather than an expectation, as the lines after it dereference the sprite.
        ASSERT_TRUE(tile->sprite) << id;
        EXPECT_EQ(tile->sprite->rect().width, 64);
        EXPECT_FLOAT_EQ(tile->sprite->size().x, 1.0f); // one tile is one world unit
        // Wires and decoration lie behind the player.
        const bool behind =
            std::find(wires.begin(), wires.end(), id) != wires.end() || (id >= 400 && id < 400 + DECOR);
        // Solidity must match in both directions: wires and ids 400 to 407 must not be solid, and
        // every other drawn tile must be.
        EXPECT_EQ(tile->solid, !behind) << id;
        textures.insert(tile->sprite->texture().get());
    }
    EXPECT_EQ(carriers, CARRIERS);
    EXPECT_EQ(textures.size(), 1u);
    // Compares pointers, not contents. `tiles` still holds the set here, so a second load must
    // hand back the same object.
    EXPECT_EQ(TileSet::Load(MANIFEST), tiles); // shared while in use
}

TEST(TileSet, GroundAndBricksHaveADistinctTileForEveryDistinctArrangement) {
    const auto tiles = TileSet::Load(MANIFEST);
    ASSERT_TRUE(tiles);
    for (const char* name : {"Ground", "Bricks"}) {
        const TileBrush& brush = *tiles->FindBrush(name);
        std::set<std::uint16_t> chosen;
        for (int mask = 0; mask < 256; ++mask) {
            const std::uint16_t tile = brush.Choose(static_cast<std::uint8_t>(mask));
            ASSERT_NE(tiles->FindTile(tile), nullptr) << name << " " << mask;
            // Together with the count of 47 below, this proves a one-to-one match: masks that
            // reduce alike share a tile, and the 47 reduced masks get 47 different tiles.
            EXPECT_EQ(tile, brush.Choose(Reduced(mask))) << name << " " << mask;
            chosen.insert(tile);
        }
        EXPECT_EQ(chosen.size(), 47u) << name;
    }
}

TEST(TileSet, PlatformLooksOnlyLeftAndRight) {
    const auto tiles = TileSet::Load(MANIFEST);
    ASSERT_TRUE(tiles);
    const TileBrush& platform = *tiles->FindBrush("Platform");
    // One diagonal is included so that the test also notices a platform rule that reacts to
    // corners.
    constexpr std::uint8_t ABOVE_AND_BELOW = TileBrush::NORTH | TileBrush::SOUTH | TileBrush::NORTH_EAST;
    const std::pair<std::uint8_t, const char*> cases[] = {
        {0, "tiles/platform_single"},
        {TileBrush::EAST, "tiles/platform_left"},
        {TileBrush::EAST | TileBrush::WEST, "tiles/platform_middle"},
        {TileBrush::WEST, "tiles/platform_right"},
    };
    for (const auto& [neighbours, image] : cases) {
        EXPECT_EQ(tiles->FindTile(platform.Choose(neighbours))->sprite->name(), image);
        // Adding neighbours above, below and at a corner must leave the choice as it was.
        EXPECT_EQ(tiles->FindTile(platform.Choose(neighbours | ABOVE_AND_BELOW))->sprite->name(), image);
    }
}

TEST(TileSet, BadManifestEntriesAreReportedAndSkipped) {
    CaptureLogSink::Scope log;
    // Each entry but tile 5 breaks one rule: no id, an id past 16 bits, a path that climbs out of
    // the folder, an image that does not exist, and an entry that is no object. In brush 7 the
    // first rule has a row of two characters instead of three.
    const auto manifest = nlohmann::json::parse(R"({
        "name": "bad",
        "tiles": [
            {"image": "tiles/ground_000"},
            {"id": 70000},
            {"id": 3, "image": "../../secret"},
            {"id": 4, "image": "tiles/none_such"},
            {"id": 5, "carries": "Coin", "solid": false},
            "not a tile"
        ],
        "brushes": [
            {"id": 0},
            {"id": 7, "name": "Seven", "rules": [
                {"tile": 5, "neighbours": ["??", "?x?", "???"]},
                {"tile": 5, "neighbours": ["???", "?x?", "???"]},
                {"tile": 6, "neighbours": ["###", "#x#", "###"]}
            ]}
        ]
    })");
    const auto tiles = TileSet::FromManifest(manifest, "bad.json");
    EXPECT_EQ(tiles->name(), "bad");
    EXPECT_EQ(tiles->tileCount(), 1);
    const TileDefinition* marker = tiles->FindTile(5);
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(marker->sprite);
    EXPECT_FALSE(marker->solid);
    EXPECT_EQ(marker->carriedTemplate, "Coin");
    EXPECT_EQ(tiles->FindCarrier("Coin"), std::optional<std::uint16_t>(5));
    EXPECT_EQ(tiles->FindCarrier("Chest"), std::nullopt);
    EXPECT_EQ(tiles->FindCarrier(""), std::nullopt);
    ASSERT_NE(tiles->FindBrush(7), nullptr);
    // Of three rules the malformed one is dropped. The one naming tile 6 is reported but still
    // counted.
    EXPECT_EQ(tiles->FindBrush(7)->ruleCount(), 2);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "not a path inside the baked art folder"));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "none_such"));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "names tile 6, which the set lacks"));
    // The three are the entry without an id, the id 70000 and the plain string.
    EXPECT_EQ(log->Count(LogLevel::Error, "a tile needs an id"), 3);
    EXPECT_EQ(log->Count(LogLevel::Error, "a brush needs an id"), 1);
    EXPECT_EQ(log->Count(LogLevel::Error, "has a rule that is not"), 1);
}

// A name that is no string once threw out of the reader; an id past 32 bits once wrapped to brush 1.
TEST(TileSet, MembersOfTheWrongKindOrRangeReadAsAbsent) {
    CaptureLogSink::Scope log;
    // 4294967297 is 2^32 + 1, so its low 32 bits are 1, which is why brush 1 is looked up below.
    // "tiles" is an object where a list belongs, and the numeric name gives way to the source name
    // passed in.
    const auto manifest = nlohmann::json::parse(R"({"name": 7, "tiles": {"id": 1},
        "brushes": [{"id": 4294967297, "name": "Wrapped"}]})");
    const auto tiles = TileSet::FromManifest(manifest, "odd.json");
    EXPECT_EQ(tiles->name(), "odd.json");
    EXPECT_EQ(tiles->tileCount(), 0);
    EXPECT_EQ(tiles->FindBrush(1), nullptr);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Tile set 'odd.json': a brush needs an id from 1 to 4095"));
}

TEST(TileSet, MissingManifestGivesNone) {
    CaptureLogSink::Scope log;
    // A missing file yields an empty pointer that callers must test, along with a logged error
    // naming the path.
    EXPECT_FALSE(TileSet::Load("art/tiles/none_such"));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "none_such"));
}

} // namespace
} // namespace engine
