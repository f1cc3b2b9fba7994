#pragma once
// A block of tile values that a pattern looks for or writes. Stored top row first, each row left to
// right: the cell at column c, row r (r = 0 the bottom row) is element c + width * (height - 1 - r).

#include "engine/tilemap/TileData.hpp"
#include "game/generator/IntVec2.hpp"

#include <cstdint>
#include <vector>

class Pattern {
public:
    int m_width = 3;
    int m_height = 3;
    std::vector<std::uint32_t> m_tileIds = std::vector<std::uint32_t>(9, engine::TileData::EMPTY_VALUE);

    IntVec2 Size() const { return {m_width, m_height}; }
    // The value at column c, row r from the bottom.
    engine::TileData At(int c, int r) const {
        return engine::TileData{m_tileIds[static_cast<std::size_t>(c + m_width * (m_height - 1 - r))]};
    }
    // Every cell empty, at the current size.
    void Rebuild();
};
