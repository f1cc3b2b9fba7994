/*
 * Stores a byte of combined flags per cell, row by row from the box's min corner.
 */
#include "game/generator/ReachGrid.hpp"

#include <algorithm>

// Negative sizes become 0 before the product is taken, as a negative value cast to size_t would
// ask for a huge array.
ReachGrid::ReachGrid(const IntRect& box)
    : m_box(box.xMin(), box.yMin(), std::max(box.width, 0), std::max(box.height, 0)),
      m_flags(static_cast<std::size_t>(m_box.width) * static_cast<std::size_t>(m_box.height), 0) {}

// Cells outside the box are ignored. Flags accumulate: SOLID and then HAZARD on one cell leave 3.
void ReachGrid::Add(int x, int y, Flag flag) {
    const int column = x - m_box.x;
    const int row = y - m_box.y;
    if (column < 0 || row < 0 || column >= m_box.width || row >= m_box.height) {
        return;
    }
    m_flags[static_cast<std::size_t>(row) * static_cast<std::size_t>(m_box.width) +
            static_cast<std::size_t>(column)] |= flag;
}
