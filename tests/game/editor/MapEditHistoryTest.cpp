// The undo history: steps, their limit, a cell painted twice in a step, redo dropped by a new change.

#include "game/editor/MapEditHistory.hpp"

#include <gtest/gtest.h>

namespace {

// The row is fixed at 0, so x alone tells cells apart.
CellChange Paint(int x, std::uint32_t before, std::uint32_t after) {
    return {"Ground", x, 0, before, after};
}

// Each Record outside Begin and End is a step of its own. With 50 more than the limit, the steps
// for x 0 to 49 are dropped and 50 is the oldest left.
TEST(MapEditHistory, KeepsTheNewestStepsUpToItsLimit) {
    MapEditHistory history;
    const int painted = static_cast<int>(MapEditHistory::MAX_STEPS) + 50;
    for (int x = 0; x < painted; ++x) {
        history.Record(Paint(x, 0, 1));
    }
    EXPECT_EQ(history.UndoCount(), MapEditHistory::MAX_STEPS);
    EXPECT_GE(MapEditHistory::MAX_STEPS, 100u);
    EXPECT_EQ(history.TakeUndo().front().x, painted - 1);
    while (history.CanUndo()) {
        const MapEditHistory::Step step = history.TakeUndo();
        if (!history.CanUndo()) {
            EXPECT_EQ(step.front().x, 50) << "the oldest steps went first";
        }
    }
}

// Cell 3 goes from 7 to 8 and then from 8 to 9, which merges into one change from 7 to 9; cell 4
// is the second entry. Undo thus restores what stood before the step, and redo what stood after
// it.
TEST(MapEditHistory, AStepKeepsACellsFirstValueBeforeAndLastAfter) {
    MapEditHistory history;
    history.Begin();
    history.Record(Paint(3, 7, 8));
    history.Record(Paint(3, 8, 9));
    history.Record(Paint(4, 7, 8));
    history.End();
    const MapEditHistory::Step step = history.TakeUndo();
    ASSERT_EQ(step.size(), 2u);
    EXPECT_EQ(step[0].before, 7u);
    EXPECT_EQ(step[0].after, 9u);
}

TEST(MapEditHistory, ANewChangeAfterAnUndoDropsTheRedo) {
    MapEditHistory history;
    history.Record(Paint(0, 0, 1));
    history.Record(Paint(1, 0, 1));
    history.TakeUndo();
    ASSERT_TRUE(history.CanRedo());
    history.Record(Paint(2, 0, 1));
    EXPECT_FALSE(history.CanRedo());
    // One step was left after the undo, and the new one makes two.
    EXPECT_EQ(history.UndoCount(), 2u);
}

// Record, undo and redo each raise the revision by one, giving 3; the empty Begin and End pair
// raises nothing.
TEST(MapEditHistory, AnEmptyStepIsNoStepAndEveryChangeCountsARevision) {
    MapEditHistory history;
    history.Begin();
    history.End();
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(history.Revision(), 0u);
    history.Record(Paint(0, 0, 1));
    history.TakeUndo();
    history.TakeRedo();
    EXPECT_EQ(history.Revision(), 3u);
}

} // namespace
