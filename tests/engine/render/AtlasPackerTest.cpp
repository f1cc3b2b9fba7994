#include "engine/render/AtlasPacker.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(AtlasPacker, FillsShelvesWithPaddingUntilFull) {
    AtlasPacker packer(32, 20, 1);
    EXPECT_EQ(packer.Place(10, 8), (PixelRect{1, 1, 10, 8}));
    EXPECT_EQ(packer.Place(10, 4), (PixelRect{12, 1, 10, 4}));
    // Does not fit the rest of the row (23 + 10 + 1 > 32): a new shelf below the tallest item.
    EXPECT_EQ(packer.Place(10, 6), (PixelRect{1, 10, 10, 6}));
    EXPECT_EQ(packer.Place(10, 4), (PixelRect{12, 10, 10, 4}));
    EXPECT_FALSE(packer.Place(20, 4)) << "the next shelf would pass the bottom edge";
    EXPECT_FALSE(AtlasPacker(8, 8, 1).Place(7, 1)) << "wider than the sheet with its padding";
}

} // namespace
} // namespace engine
