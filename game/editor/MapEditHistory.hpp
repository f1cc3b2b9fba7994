#pragma once
// The undo and redo of the map editor: every change of a cell is recorded with its value before and
// after, grouped into steps. A stroke (the cells one finger paints between touching down and lifting)
// is one step, a clear is one step, a cell painted outside a stroke is a step of its own. At most
// MAX_STEPS steps are kept; the oldest go first. A new change after an undo drops the steps that
// could have been redone.
//
// Saving does not touch the history: a map saved and then undone goes back to what it was before,
// and the file keeps what was saved until the next save.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

struct CellChange {
    std::string layer;
    int x = 0;
    int y = 0;
    std::uint32_t before = 0;
    std::uint32_t after = 0;
};

class MapEditHistory {
public:
    using Step = std::vector<CellChange>;

    static constexpr std::size_t MAX_STEPS = 200;

    // Opens a step that gathers the changes until `End`; a step already open stays open.
    void Begin();
    // Records a change: into the open step, or as a step of its own. A cell changed twice in one step
    // keeps its first `before` and its last `after`.
    void Record(CellChange change);
    // Closes the open step; a step with no change is dropped.
    void End();
    bool InStep() const { return m_open; }
    // Closes and hands back the open step's changes without keeping them (the caller reverts them).
    Step Abandon();

    bool CanUndo() const { return !m_undo.empty(); }
    bool CanRedo() const { return !m_redo.empty(); }
    // The step to revert (its changes are applied backwards, writing `before`), moved to the redo list.
    Step TakeUndo();
    // The step to apply again (writing `after`), moved back to the undo list.
    Step TakeRedo();
    std::size_t UndoCount() const { return m_undo.size(); }

    // Counts every change to the map: recorded, undone or redone. A save remembers it, so the map is
    // known to have changed since.
    std::uint64_t Revision() const { return m_revision; }

private:
    void Push(Step step);

    std::deque<Step> m_undo;
    std::vector<Step> m_redo;
    Step m_current;
    bool m_open = false;
    std::uint64_t m_revision = 0;
};
