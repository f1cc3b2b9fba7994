/*
 * Checks how a cell is compared with a wanted value, how a block of such values is matched at a
 * position, how an area is searched for matches, and how a block is stamped into a layer. Layers
 * and blocks are written as rows of characters with the top row first, while y counts upward from
 * the last row. Positions name a block's lower left cell.
 */
#include "game/generator/PatternUtils.hpp"

#include "tests/game/generator/LayerPicture.hpp"

#include <gtest/gtest.h>

using engine::TileData;

TEST(PatternUtils, CellsAgreeByBrushAndFlagsOrByTileAndFlags) {
    // Both cells have brush 1 but different tiles, 12 and 40, so they agree only if the tile is
    // ignored for brush cells.
    const std::uint32_t groundA = TileData::Brush(1).WithTileId(12).value;
    const std::uint32_t groundB = TileData::Brush(1).WithTileId(40).value;
    const std::uint32_t flipped = groundA | TileData::FLIPPED_HORIZONTALLY;
    const std::uint32_t tile = TileData::Tile(7).value;
    const std::uint32_t tileInLayerBit = tile | TileData::LAYER_BIT;
    // A brush value written with all three flags and no tile reads like the empty value's low half.
    const std::uint32_t flaggedBrushWithoutTile = TileData::Brush(9).value | TileData::FLAGS_MASK;
    // The cell stands for what a layer holds, wanted for what a block asks for. Flags must be
    // equal in both, but the layer bit does not count.
    struct Case {
        std::uint32_t cell;
        std::uint32_t wanted;
        bool equal;
    };
    const std::vector<Case> cases = {
        {groundA, TileData::Brush(1).value, true}, // any tile the brush chose
        {groundB, groundA, true},
        {flipped, groundA, false},
        {groundA, TileData::Brush(2).value, false},
        {tile, tile, true},
        {tileInLayerBit, tile, true},
        {TileData::Tile(7, TileData::ROTATED_90).value, tile, false},
        {TileData::EMPTY_VALUE, TileData::EMPTY_VALUE, true},
        {tile, TileData::EMPTY_VALUE, false},
        {TileData::EMPTY_VALUE, TileData::Brush(1).value, false},
        {groundA, TileData::EMPTY_VALUE, false},
        {flaggedBrushWithoutTile, TileData::EMPTY_VALUE, true},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(PatternUtils::CompareTileData(cases[i].cell, cases[i].wanted), cases[i].equal)
            << "case " << i;
    }
}

TEST(PatternUtils, ABrushBlockMatchesWhateverTileTheBrushChoseButNotRotated) {
    GeneratorLayer layer("Ground");
    layer.Set(0, 0, TileData::Brush(1).WithTileId(3));
    layer.Set(1, 0, TileData::Brush(1).WithTileId(17));
    // Differs from the cell at x = 0 only by its rotation.
    layer.Set(2, 0, TileData{TileData::Brush(1).WithTileId(3).value | TileData::ROTATED_90});
    const Pattern ground = LayerPicture::Block({"#"});
    EXPECT_TRUE(PatternUtils::CheckPattern(0, 0, layer, ground));
    EXPECT_TRUE(PatternUtils::CheckPattern(1, 0, layer, ground));
    EXPECT_FALSE(PatternUtils::CheckPattern(2, 0, layer, ground));
    // The rotated block matches the rotated cell, so the flags have to be equal, not absent.
    EXPECT_TRUE(PatternUtils::CheckPattern(2, 0, layer, LayerPicture::Block({"R"})));
    // An empty block cell matches only empty cells, also beyond the layer.
    EXPECT_FALSE(PatternUtils::CheckPattern(0, 0, layer, LayerPicture::Block({"."})));
    EXPECT_TRUE(PatternUtils::CheckPattern(0, 1, layer, LayerPicture::Block({"."})));
    EXPECT_TRUE(PatternUtils::CheckPattern(-50, 99, layer, LayerPicture::Block({"..", ".."})));
    EXPECT_TRUE(PatternUtils::CheckPattern(5, 5, layer, LayerPicture::Block({})));
}

TEST(PatternUtils, BlocksAreReadTopRowFirst) {
    GeneratorLayer layer("Ground");
    // clang-format off
    LayerPicture::Paint(layer, {"...",
                                "=..",
                                "###"});
    // clang-format on
    EXPECT_TRUE(PatternUtils::CheckPattern(0, 0, layer, LayerPicture::Block({"=.", "##"})));
    // With its rows swapped the block would match only if its first string were laid on y = 0.
    EXPECT_FALSE(PatternUtils::CheckPattern(0, 0, layer, LayerPicture::Block({"##", "=."})));
}

TEST(PatternUtils, SearchVisitsRowsBottomFirstAndKeepsBlocksInsideUnlessOverstepping) {
    GeneratorLayer layer("Ground");
    // An all-empty block fits everywhere on an empty layer, so the result lists every position the
    // search tries.
    const Pattern block = LayerPicture::Block({"...", "...", "..."});
    const IntRect area{0, 0, 10, 10};
    const std::vector<IntVec2> inside = PatternUtils::FindPatternOnTilemapArea(area, layer, block, false);
    // x = 0 ... 7 (a block may not reach the right column) and y = 0 ... 8 (it may reach the top row).
    ASSERT_EQ(inside.size(), 8u * 9u);
    EXPECT_EQ(inside.front(), (IntVec2{0, 0}));
    // x runs fastest: the second position is one step to the right, not one row up.
    EXPECT_EQ(inside[1], (IntVec2{1, 0}));
    EXPECT_EQ(inside.back(), (IntVec2{7, 8}));
    const std::vector<IntVec2> overstep = PatternUtils::FindPatternOnTilemapArea(area, layer, block, true);
    // With overstepping, x and y both run from 0 to 10, one past the area's last cell, which gives
    // 11 times 11 positions.
    ASSERT_EQ(overstep.size(), 11u * 11u);
    EXPECT_EQ(overstep.back(), (IntVec2{10, 10}));
}

TEST(PatternUtils, StampingWritesEveryCellAndEmptyCellsErase) {
    GeneratorLayer layer("Ground");
    // clang-format off
    LayerPicture::Paint(layer, {"###",
                                "###"});
    // clang-format on
    PatternUtils::ApplyPatternToTilemap(1, 0, layer, LayerPicture::Block({".=", "b."}));
    // The block's lower row "b." lands on (1, 0) and (2, 0), its upper row ".=" on (1, 1) and (2,
    // 1). Each '.' removes the ground under it; column 3 was never painted.
    EXPECT_EQ(LayerPicture::Read(layer, {0, 0, 4, 2}), (std::vector<std::string>{"#.=.", "#b.."}));
}
