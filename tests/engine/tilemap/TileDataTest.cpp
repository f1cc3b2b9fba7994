#include "engine/tilemap/TileData.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace engine {
namespace {

struct Layout {
    std::uint32_t value;
    std::uint16_t tileId;
    int brushId;
    bool rotated;
    bool flippedHorizontally;
    bool flippedVertically;
};

TEST(TileData, FieldsSitInTheirBits) {
    const Layout cases[] = {
        {0xFFFFFFFFu, 0xFFFF, 0, true, true, true},     // the empty cell: its brush reads as none
        {262143u, 0xFFFF, 3, false, false, false},      // brush 3 asking for a tile: 3 * 65536 + 65535
        {0x00030007u, 7, 3, false, false, false},       // brush 3 after choosing tile 7
        {0x0000002Au, 42, 0, false, false, false},      // plain tile 42
        {0x20000001u, 1, 0, true, false, false},        // bit 29
        {0x40000001u, 1, 0, false, true, false},        // bit 30
        {0x80000001u, 1, 0, false, false, true},        // bit 31
        {0x1FFF0000u, 0, 0xFFF, false, false, false},   // the largest brush; bit 28 belongs to no field
        {0xEFFFFFFFu, 0xFFFF, 0xFFF, true, true, true}, // every bit but the layer's own: not empty
    };
    for (const Layout& expected : cases) {
        const TileData tile{expected.value};
        SCOPED_TRACE(::testing::Message() << std::hex << expected.value);
        EXPECT_EQ(tile.tileId(), expected.tileId);
        EXPECT_EQ(tile.brushId(), expected.brushId);
        EXPECT_EQ(tile.rotated90(), expected.rotated);
        EXPECT_EQ(tile.flippedHorizontally(), expected.flippedHorizontally);
        EXPECT_EQ(tile.flippedVertically(), expected.flippedVertically);
        EXPECT_EQ(tile.isEmpty(), expected.value == 0xFFFFFFFFu);
    }
}

TEST(TileData, MakersComposeTheLayout) {
    EXPECT_EQ(TileData::Brush(3).value, 262143u);
    EXPECT_EQ(TileData::Brush(0x1003).value, 262143u); // 12 bits of brush id only
    EXPECT_EQ(TileData::Tile(9, TileData::ROTATED_90 | TileData::FLIPPED_VERTICALLY).value, 0xA0000009u);
    EXPECT_EQ(TileData::Tile(9, 0x0FFF0000u).value, 9u); // only flag bits pass as flags
    EXPECT_EQ(TileData::Brush(3).WithTileId(7).value, 0x00030007u);
    EXPECT_TRUE(TileData{}.isEmpty());
}

TEST(TileData, CopyWithoutBrushKeepsTileAndFlagsOnly) {
    EXPECT_EQ(TileData{0xD0030007u}.WithoutBrush().value, 0xC0000007u); // brush and bit 28 cleared
    EXPECT_TRUE(TileData::Brush(3).WithoutBrush().isEmpty());           // a brush that chose nothing
    EXPECT_TRUE(TileData{0x8003FFFFu}.WithoutBrush().isEmpty());
    EXPECT_TRUE(TileData::Empty().WithoutBrush().isEmpty());
}

} // namespace
} // namespace engine
