#pragma once
// What the player's reach depends on in a level, cell by cell: solid cells, hazards that kill and the
// exit. Held densely over the level's box; cells outside it are open air.

#include "game/generator/IntRect.hpp"
#include "game/generator/IntVec2.hpp"

#include <cstdint>
#include <vector>

class ReachGrid {
public:
    enum Flag : std::uint8_t { SOLID = 1, HAZARD = 2, EXIT = 4 };

    // `box` holds every cell that may carry a flag; its max edge is excluded.
    explicit ReachGrid(const IntRect& box);

    const IntRect& box() const { return m_box; }
    void Add(int x, int y, Flag flag);
    bool Has(int x, int y, Flag flag) const { return (Flags(x, y) & flag) != 0; }
    std::uint8_t Flags(int x, int y) const {
        const int column = x - m_box.x;
        const int row = y - m_box.y;
        if (column < 0 || row < 0 || column >= m_box.width || row >= m_box.height) {
            return 0;
        }
        return m_flags[static_cast<std::size_t>(row) * static_cast<std::size_t>(m_box.width) +
                       static_cast<std::size_t>(column)];
    }

private:
    IntRect m_box;
    std::vector<std::uint8_t> m_flags;
};
