/*
 * Gathers cell changes into steps and moves whole steps between an undo deque and a redo vector.
 * Changes made between Begin and End collect in m_current, which End pushes on the undo list,
 * while Record pushes at once when no step is open. Callers write the cells themselves; here only
 * the values and the revision count are kept.
 */
#include "game/editor/MapEditHistory.hpp"

#include <algorithm>
#include <utility>

void MapEditHistory::Begin() {
    m_open = true;
}

void MapEditHistory::Record(CellChange change) {
    ++m_revision;
    m_redo.clear();
    if (!m_open) {
        Push({std::move(change)});
        return;
    }
    const auto same = std::find_if(m_current.begin(), m_current.end(), [&change](const CellChange& done) {
        return done.x == change.x && done.y == change.y && done.layer == change.layer;
    });
    if (same != m_current.end()) {
        same->after = change.after;
        return;
    }
    m_current.push_back(std::move(change));
}

void MapEditHistory::End() {
    m_open = false;
    if (!m_current.empty()) {
        Push(std::exchange(m_current, {}));
    }
}

MapEditHistory::Step MapEditHistory::Abandon() {
    m_open = false;
    if (!m_current.empty()) {
        ++m_revision;
    }
    return std::exchange(m_current, {});
}

void MapEditHistory::Push(Step step) {
    m_undo.push_back(std::move(step));
    while (m_undo.size() > MAX_STEPS) {
        m_undo.pop_front();
    }
}

MapEditHistory::Step MapEditHistory::TakeUndo() {
    if (m_undo.empty()) {
        return {};
    }
    ++m_revision;
    Step step = std::move(m_undo.back());
    m_undo.pop_back();
    m_redo.push_back(step);
    return step;
}

MapEditHistory::Step MapEditHistory::TakeRedo() {
    if (m_redo.empty()) {
        return {};
    }
    ++m_revision;
    Step step = std::move(m_redo.back());
    m_redo.pop_back();
    // Pushed without trimming: a redo only puts back a step that TakeUndo took from this list.
    m_undo.push_back(step);
    return step;
}
