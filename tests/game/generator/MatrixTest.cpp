/*
 * Checks a sparse grid of pointers: reading, writing, emptying, its bounds and the order of its
 * contents. Null stands for an empty cell, so writing null removes an entry. The bounds and the
 * order depend on the sequence of writes, which is why the tests look at them after single steps.
 */
#include "game/generator/Matrix.hpp"

#include <gtest/gtest.h>

#include <array>

namespace {

// Items are addresses of these; the empty cell is nullptr.
std::array<int, 4> g_items{};

// Only the addresses are compared, and i must be from 0 to 3.
int* Item(int i) {
    return &g_items[static_cast<std::size_t>(i)];
}

} // namespace

TEST(Matrix, EmptyCellsReadAsNullAndBoundsEndAtTheLastOccupiedCell) {
    Matrix<int*> matrix;
    EXPECT_EQ(matrix.Get(0, 0), nullptr);
    matrix.Set(0, 0, Item(0));
    EXPECT_EQ(matrix.m_bounds, (IntRect{0, 0, 0, 0}));
    matrix.Set(3, -2, Item(1));
    // The size is the distance between the outermost cells, 3 - 0 by 0 - (-2), not the number of
    // columns and rows. A single cell thus has size zero, and a loop that stops before xMax would
    // miss the last column.
    EXPECT_EQ(matrix.m_bounds, (IntRect{0, -2, 3, 2}));
    EXPECT_EQ(matrix.Get(3, -2), Item(1));
    EXPECT_EQ(matrix.Get(1, 1), nullptr);
}

TEST(Matrix, WritingNullEmptiesTheCellAndShrinksTheBounds) {
    Matrix<int*> matrix;
    matrix.Set(0, 0, Item(0));
    matrix.Set(3, -2, Item(1));
    matrix.Set(3, -2, nullptr);
    EXPECT_EQ(matrix.count(), 1);
    EXPECT_EQ(matrix.m_bounds, (IntRect{0, 0, 0, 0}));
    matrix.Set(0, 0, nullptr);
    EXPECT_TRUE(matrix.empty());
    EXPECT_EQ(matrix.m_bounds, (IntRect{0, 0, 0, 0}));
}

TEST(Matrix, ClearKeepsTheOldBoundsUntilTheNextWrite) {
    Matrix<int*> matrix;
    matrix.Set(-1, 4, Item(0));
    matrix.Set(2, 6, Item(1));
    matrix.Clear();
    EXPECT_TRUE(matrix.empty());
    EXPECT_EQ(matrix.m_bounds, (IntRect{-1, 4, 3, 2}));
    // The old bounds must not be extended: the result is the one cell (5, 5), not a span from x =
    // -1 to 5.
    matrix.Set(5, 5, Item(2));
    EXPECT_EQ(matrix.m_bounds, (IntRect{5, 5, 0, 0}));
}

TEST(Matrix, ValuesComeInFirstFillOrder) {
    Matrix<int*> matrix;
    matrix.Set(5, 0, Item(0));
    matrix.Set(-3, 1, Item(1));
    matrix.Set(0, -7, Item(2));
    EXPECT_EQ(matrix.Values(), (std::vector<int*>{Item(0), Item(1), Item(2)}));
    EXPECT_EQ(matrix.Keys(), (std::vector<IntVec2>{{5, 0}, {-3, 1}, {0, -7}}));
    // A cell emptied and filled again counts as filled anew.
    matrix.Set(5, 0, nullptr);
    matrix.Set(5, 0, Item(3));
    EXPECT_EQ(matrix.Values(), (std::vector<int*>{Item(1), Item(2), Item(3)}));
    // Removing the oldest entry must leave the later ones findable at their own positions.
    EXPECT_EQ(matrix.Get(-3, 1), Item(1));
    EXPECT_EQ(matrix.Get(0, -7), Item(2));
}
