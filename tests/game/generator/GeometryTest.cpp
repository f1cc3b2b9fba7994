/*
 * Checks the integer rectangle arithmetic and the conversions between sides and vectors with small
 * literal values. The rectangle tests pin down the conventions callers must share: a size may be
 * negative, the maximum edge is exclusive for overlap, and an empty intersection shows as a
 * negative size. The side tests run a table of vectors through one conversion, then send the four
 * directions there and back.
 */
#include "game/generator/IntRect.hpp"
#include "game/generator/RectIntExtentions.hpp"
#include "game/generator/SideUtils.hpp"

#include <gtest/gtest.h>

#include <vector>

TEST(IntRect, NegativeSizesReadThroughMinAndMax) {
    // The width of -3 reaches left from x = 5, so the x range is 2 to 5 and min() differs from the
    // stored position.
    const IntRect rect{5, 5, -3, 2};
    EXPECT_EQ(rect.min(), (IntVec2{2, 5}));
    EXPECT_EQ(rect.max(), (IntVec2{5, 7}));
}

TEST(IntRect, SettingMinKeepsMaxAndSettingMaxKeepsThePosition) {
    IntRect rect{0, 0, 4, 4};
    // The far corner stays at (4, 4), so the size becomes 4 - 1 = 3 by 4 + 2 = 6.
    rect.setMin({1, -2});
    EXPECT_EQ(rect, (IntRect{1, -2, 3, 6}));
    // Here the position (1, -2) stays and the size is 0 - 1 = -1 by 0 + 2 = 2; a maximum below the
    // position is not clamped.
    rect.setMax({0, 0});
    EXPECT_EQ(rect, (IntRect{1, -2, -1, 2}));
}

TEST(IntRect, OverlapsIsStrictAndOverlapsWithTouchCountsSharedEdges) {
    const IntRect a{0, 0, 2, 2};
    const IntRect beside{2, 0, 2, 2};
    const IntRect corner{2, 2, 1, 1};
    const IntRect inside{1, 1, 3, 3};
    EXPECT_FALSE(a.Overlaps(beside));
    EXPECT_FALSE(RectIntExtentions::Overlaps(a, beside, false));
    EXPECT_TRUE(RectIntExtentions::Overlaps(a, beside, true));
    EXPECT_TRUE(RectIntExtentions::Overlaps(a, corner, true));
    EXPECT_FALSE(RectIntExtentions::Overlaps(a, corner, false));
    EXPECT_TRUE(a.Overlaps(inside));
}

TEST(RectIntExtentions, IntersectOfDisjointRectanglesHasNegativeSize) {
    // The larger minimum is (5, 5) and the smaller maximum (2, 2), which leaves 2 - 5 = -3 on both
    // axes.
    EXPECT_EQ(RectIntExtentions::Intersect({0, 0, 2, 2}, {5, 5, 1, 1}), (IntRect{5, 5, -3, -3}));
    EXPECT_EQ(RectIntExtentions::Intersect({0, 0, 4, 4}, {2, 1, 5, 1}), (IntRect{2, 1, 2, 1}));
}

TEST(RectIntExtentions, ClosestCornersAndTheFirstPairWinsATie) {
    const auto points = RectIntExtentions::FindClosestPoints({0, 0, 2, 2}, {5, 0, 2, 2});
    EXPECT_EQ(points[0], (IntVec2{2, 0}));
    EXPECT_EQ(points[1], (IntVec2{5, 0}));
    // (2, 0)-(2, 3) and (2, 2)-(2, 3)... only strictly nearer pairs replace: a rectangle straight above
    // is met first at rect's corner (0, 2), found before (2, 2).
    const auto above = RectIntExtentions::FindClosestPoints({0, 0, 2, 2}, {0, 4, 2, 2});
    EXPECT_EQ(above[0], (IntVec2{0, 2}));
    EXPECT_EQ(above[1], (IntVec2{0, 4}));
}

TEST(RectIntExtentions, ExpandGrowsEverySideAndRectFromPointsSpansThem) {
    // The amount is added on both sides: x goes from 0 to -1 and the width from 4 to 4 + 2 * 1,
    // the height to 4 + 2 * 2.
    EXPECT_EQ(RectIntExtentions::Expand({0, 0, 4, 4}, IntVec2{1, 2}), (IntRect{-1, -2, 6, 8}));
    EXPECT_EQ(RectIntExtentions::Expand({0, 0, 4, 4}, 1), (IntRect{-1, -1, 6, 6}));
    // The points may come in either order, as the smaller coordinate is taken on each axis.
    EXPECT_EQ(RectIntExtentions::CaclulateRectFromPoints({4, 9}, {1, 3}), (IntRect{1, 3, 3, 6}));
    EXPECT_EQ(RectIntExtentions::GetPositions({1, 2, 3, 4})[3], (IntVec2{4, 6}));
}

TEST(SideUtils, VectorsAndBack) {
    const std::vector<std::pair<engine::Vector2, Side>> cases = {
        {{0.0f, -1.0f}, Side::Down}, {{0.0f, 1.0f}, Side::Up},   {{-1.0f, 0.0f}, Side::Left},
        {{1.0f, 0.0f}, Side::Right}, {{0.7f, 0.7f}, Side::None}, {{1.000001f, 0.0f}, Side::Right},
        {{0.0f, 0.0f}, Side::None},
    };
    // A diagonal gives None, while 1.000001 still counts as Right, so the comparison has to allow
    // a small rounding error.
    for (const auto& [vector, side] : cases) {
        EXPECT_EQ(SideUtils::Vector2ToSide(vector), side) << vector.x << ", " << vector.y;
    }
    for (const Side side : {Side::Up, Side::Right, Side::Down, Side::Left}) {
        EXPECT_EQ(SideUtils::Vector2ToSide(SideUtils::SideToVector2(side)), side);
    }
    EXPECT_EQ(SideUtils::SideToVector2Int(Side::None), IntVec2::zero());
}

TEST(SideUtilsDeathTest, ASideOutsideTheEnumerationIsRefused) {
    EXPECT_DEATH(SideUtils::SideToVector2Int(static_cast<Side>(7)), "side");
}
