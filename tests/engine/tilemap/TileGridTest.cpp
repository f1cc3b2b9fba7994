/*
 * Checks a sparse grid of tiles: cells written with Set must come back from Get, and usedCount,
 * chunks and extent must agree with the writes. The extent is a bounding box that accepted writes
 * enlarge, while Trim and Clear bring it back in. The last test builds an extent by hand to check
 * its width arithmetic.
 */
#include "engine/tilemap/TileGrid.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(TileGrid, StoresCellsAnywhereIncludingNegativeCoordinates) {
    TileGrid grid;
    const TileCoord cells[] = {{0, 0}, {-1, -1}, {-16, -17}, {15, 16}, {-300, 7}, {4000, -4000}};
    std::uint16_t id = 1;
    for (const TileCoord cell : cells) {
        grid.Set(cell.x, cell.y, TileData::Tile(id++));
    }
    // The ids restart at 1 so that the second pass expects the id each cell was given in the
    // first.
    id = 1;
    for (const TileCoord cell : cells) {
        EXPECT_EQ(grid.Get(cell.x, cell.y), TileData::Tile(id++)) << cell.x << ", " << cell.y;
    }
    // Both cells share a chunk with a stored neighbour, so an untouched cell of an existing chunk
    // must read as empty.
    EXPECT_TRUE(grid.Get(-2, -1).isEmpty());
    EXPECT_TRUE(grid.Get(1, 0).isEmpty());
    EXPECT_EQ(grid.usedCount(), 6);
    EXPECT_EQ(grid.chunks().size(), 6u); // (-1, -1) and (-16, -17) fall in different chunks
    EXPECT_EQ(grid.extent(), (TileExtent{-300, -4000, 4000, 16}));

    grid.Set(-1, -1, TileData::Empty());
    EXPECT_EQ(grid.usedCount(), 5);
    EXPECT_EQ(grid.chunks().size(), 5u); // the emptied chunk is dropped
}

TEST(TileGrid, ExtentGrowsWithEveryWriteAndTrimShrinksItToUsedCells) {
    TileGrid grid;
    EXPECT_TRUE(grid.extent().empty());
    // Bounds are inclusive, so an empty extent has its maximum one below its minimum: the width is
    // -1 - 0 + 1 = 0.
    EXPECT_EQ(grid.extent(), (TileExtent{0, 0, -1, -1}));
    EXPECT_EQ(grid.extent().width(), 0);

    grid.Set(-3, 2, TileData::Tile(1));
    grid.Set(4, 2, TileData::Tile(1));
    EXPECT_EQ(grid.extent(), (TileExtent{-3, 2, 4, 2}));
    EXPECT_EQ(grid.extent().width(), 8);
    EXPECT_EQ(grid.extent().height(), 1);

    grid.Set(9, 9, TileData::Empty()); // an empty write grows it too
    grid.Set(4, 2, TileData::Empty()); // and erasing never shrinks it
    EXPECT_EQ(grid.extent(), (TileExtent{-3, 2, 9, 9}));

    // (-3, 2) holds the one tile left, so both bounds land on it.
    grid.Trim();
    EXPECT_EQ(grid.extent(), (TileExtent{-3, 2, -3, 2}));

    grid.Set(-3, 2, TileData::Empty());
    grid.Trim();
    EXPECT_TRUE(grid.extent().empty());
    EXPECT_EQ(grid.extent().height(), 0);
}

TEST(TileGrid, ClearEmptiesCellsAndExtent) {
    TileGrid grid;
    grid.Set(5, -5, TileData::Brush(2));
    grid.Clear();
    EXPECT_EQ(grid.usedCount(), 0);
    EXPECT_TRUE(grid.chunks().empty());
    EXPECT_TRUE(grid.extent().empty());
    EXPECT_TRUE(grid.Get(5, -5).isEmpty());
}

TEST(TileGrid, RefusesCellsBeyondTheAllowedRange) {
    TileGrid grid;
    EXPECT_TRUE(grid.Set(TileGrid::MAX_COORDINATE, -TileGrid::MAX_COORDINATE, TileData::Tile(1)));
    EXPECT_FALSE(grid.Set(TileGrid::MAX_COORDINATE + 1, 0, TileData::Tile(1)));
    EXPECT_FALSE(grid.Set(0, std::numeric_limits<int>::min(), TileData::Tile(1)));
    EXPECT_TRUE(grid.Get(std::numeric_limits<int>::min(), 0).isEmpty());
    EXPECT_EQ(grid.usedCount(), 1);
    // The refused writes must not stretch the extent, which still covers one cell.
    EXPECT_EQ(grid.extent().width(), 1);
}

TEST(TileExtent, WidthOfAnAbsurdlyWidePlaneIsCapped) {
    // The true width is 2^32, more than an int can hold, so the result stops at 2147483647.
    const TileExtent wide{std::numeric_limits<int>::min(), 0, std::numeric_limits<int>::max(), 0};
    EXPECT_EQ(wide.width(), std::numeric_limits<int>::max());
}

} // namespace
} // namespace engine
