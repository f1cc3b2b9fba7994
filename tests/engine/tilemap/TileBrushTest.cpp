#include "TilemapTest.hpp"

#include "engine/core/CaptureLogSink.hpp"
#include "engine/tilemap/TileBrush.hpp"

#include <map>

namespace tilemap_test {
namespace {

// A carpet brush whose tiles are named by the keys that sit where they do: numpad digits for the outer
// tiles (7 top-left ... 5 centre ... 3 bottom-right) and Q E Z C for the inner corners open towards the
// top-left, top-right, bottom-left and bottom-right.
constexpr int CARPET = 5;
const std::map<char, std::uint16_t> ROLE_TILES{
    {'7', 7}, {'8', 8}, {'9', 9},  {'4', 4},  {'5', 5},  {'6', 6},  {'1', 1},
    {'2', 2}, {'3', 3}, {'Q', 10}, {'E', 11}, {'Z', 12}, {'C', 13},
};

engine::TileBrush Carpet() {
    engine::TileBrush brush(CARPET, "Carpet");
    brush.AddRule(7, "?.?", ".x#", "?#?");
    brush.AddRule(8, "?.?", "#x#", "?#?");
    brush.AddRule(9, "?.?", "#x.", "?#?");
    brush.AddRule(4, "?#?", ".x#", "?#?");
    brush.AddRule(6, "?#?", "#x.", "?#?");
    brush.AddRule(1, "?#?", ".x#", "?.?");
    brush.AddRule(2, "?#?", "#x#", "?.?");
    brush.AddRule(3, "?#?", "#x.", "?.?");
    brush.AddRule(10, ".#?", "#x#", "?#?");
    brush.AddRule(11, "?#.", "#x#", "?#?");
    brush.AddRule(12, "?#?", "#x#", ".#?");
    brush.AddRule(13, "?#?", "#x#", "?#.");
    brush.AddRule(5, "?#?", "#x#", "?#?");
    return brush;
}

class TileBrushTest : public TilemapTest {
protected:
    TileBrushTest() {
        m_tiles->AddBrush(Carpet());
        m_layer = &Layer(m_tiles);
    }

    // The role of the tile each cell shows, top row first, '.' for an empty cell.
    std::vector<std::string> Roles(engine::TileCoord origin, int width, int height) const {
        std::vector<std::string> rows;
        for (int y = origin.y + height - 1; y >= origin.y; --y) {
            std::string row;
            for (int x = origin.x; x < origin.x + width; ++x) {
                const TileData value = m_layer->GetTile(x, y);
                char role = value.isEmpty() ? '.' : '?';
                for (const auto& [key, tile] : ROLE_TILES) {
                    role = value.tileId() == tile ? key : role;
                }
                row += role;
            }
            rows.push_back(row);
        }
        return rows;
    }

    std::shared_ptr<engine::TileSet> m_tiles = SquareTiles();
    engine::TileLayer* m_layer = nullptr;
};

TEST_F(TileBrushTest, ChoosesEdgesCornersAndInnerCornersFromSameBrushNeighbours) {
    // Straddles the chunk borders at x = 0 and y = 0, so neighbours in other chunks count too.
    const engine::TileCoord origin{-3, -3};
    Paint(*m_layer, origin,
          {
              "#####",
              "#####",
              "##.##",
              "#####",
              "#####",
          },
          TileData::Brush(CARPET));
    m_layer->Rebuild();
    EXPECT_EQ(Roles(origin, 5, 5), (std::vector<std::string>{
                                       "78889",
                                       "4C2Z6",
                                       "46.46",
                                       "4E8Q6",
                                       "12223",
                                   }));
    EXPECT_EQ(m_layer->GetTile(-3, -3).brushId(), CARPET); // the brush stays beside the chosen tile
}

TEST_F(TileBrushTest, OnlyTheSameBrushCountsAsANeighbourAndFlagsAreKept) {
    engine::TileBrush other(6, "Other");
    other.AddRule(15, "???", "?x?", "???");
    m_tiles->AddBrush(std::move(other));
    Paint(*m_layer, {0, 0}, {"###", "###"}, TileData::Brush(CARPET));
    m_layer->SetTile(3, 0, TileData::Brush(6));  // another brush beside the block
    m_layer->SetTile(-1, 1, TileData::Tile(15)); // a plain tile too
    m_layer->SetTile(1, 1, TileData{TileData::Brush(CARPET).value | TileData::FLIPPED_HORIZONTALLY});
    m_layer->Rebuild();
    EXPECT_EQ(Roles({0, 0}, 3, 2), (std::vector<std::string>{"789", "123"}));
    EXPECT_TRUE(m_layer->GetTile(1, 1).flippedHorizontally());
    EXPECT_EQ(m_layer->GetTile(3, 0).tileId(), 15);
}

TEST_F(TileBrushTest, RepaintingChoosesTheNeighboursTilesAgain) {
    Paint(*m_layer, {14, 14}, {"###", "###", "###"}, TileData::Brush(CARPET)); // across four chunks
    m_layer->Rebuild();
    m_layer->SetTile(16, 16, TileData::Empty());
    m_layer->Rebuild();
    EXPECT_EQ(Roles({14, 14}, 3, 3), (std::vector<std::string>{"79.", "4E9", "123"}));
}

TEST_F(TileBrushTest, ArrangementNoRuleCoversDrawsNothingAndIsReported) {
    engine::CaptureLogSink::Scope log;
    m_layer->SetTile(0, 0, TileData::Brush(CARPET)); // a single cell: the carpet has no tile for it
    m_layer->Rebuild();
    EXPECT_FALSE(m_layer->GetTile(0, 0).hasTile());
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "1 cells name a tile or brush"), 1);
}

TEST(TileBrush, RejectsMalformedRules) {
    engine::TileBrush brush(1, "Brush");
    EXPECT_FALSE(brush.AddRule(1, "??", "?x?", "???"));
    EXPECT_FALSE(brush.AddRule(1, "???", "?x?", "??*"));
    EXPECT_EQ(brush.ruleCount(), 0);
    EXPECT_EQ(brush.Choose(0), TileData::NO_TILE);
    EXPECT_TRUE(brush.AddRule(1, "???", "?x?", "???"));
    EXPECT_EQ(brush.Choose(0xFF), 1);
}

} // namespace
} // namespace tilemap_test
