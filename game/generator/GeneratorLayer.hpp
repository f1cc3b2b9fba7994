#pragma once
// One tile layer as the generator writes it: an unbounded plane of 32-bit tile values held densely in
// a box that grows as cells are written, so matching patterns over a whole level reads plain memory.
// The finished layers are copied into the scene's tile layers of the same names.
//
// The extent is the box of every cell written since the layer was cleared, empty writes included
// (erasing never shrinks it), as lowest and highest used column and row, both inclusive. An empty
// extent reads as lowest (0, 0) and highest (-1, -1). Cells outside the extent read as empty.

#include "engine/tilemap/TileData.hpp"
#include "game/generator/IntVec2.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class GeneratorLayer {
public:
    explicit GeneratorLayer(std::string name) : m_name(std::move(name)) {}

    const std::string& name() const { return m_name; }

    engine::TileData Get(int x, int y) const {
        const int column = x - m_origin.x;
        const int row = y - m_origin.y;
        if (column < 0 || row < 0 || column >= m_size.x || row >= m_size.y) {
            return engine::TileData::Empty();
        }
        return engine::TileData{m_cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(m_size.x) +
                                        static_cast<std::size_t>(column)]};
    }
    void Set(int x, int y, engine::TileData value);
    void Clear();

    bool empty() const { return m_highest.x < m_lowest.x; }
    IntVec2 lowest() const { return m_lowest; }
    IntVec2 highest() const { return m_highest; }
    int width() const { return empty() ? 0 : m_highest.x - m_lowest.x + 1; }
    int height() const { return empty() ? 0 : m_highest.y - m_lowest.y + 1; }

    // Every cell of the extent that holds a value, bottom row first, each row left to right.
    void ForEachTile(const std::function<void(int x, int y, engine::TileData value)>& visit) const;
    // A hash of the extent and every cell in it, equal for equal layers on every machine.
    std::uint64_t Hash() const;

private:
    void Grow(int x, int y);

    std::string m_name;
    IntVec2 m_lowest{0, 0};
    IntVec2 m_highest{-1, -1};
    // The stored box: its low corner and size, larger than the extent to leave room to grow.
    IntVec2 m_origin;
    IntVec2 m_size;
    std::vector<std::uint32_t> m_cells;
};
