#pragma once
// Generator layers drawn as text for tests: rows top first, one character per cell, the bottom row at
// y = 0 unless told otherwise. '.' is the empty cell, '#' brush 1 (ground), '=' brush 2, 'b' brush 3,
// 'w' brush 4 (wires), 'R' brush 1 rotated by 90 degrees, 'o' the plain tile 7.

#include "engine/tilemap/TileData.hpp"
#include "game/generator/GeneratorLayer.hpp"
#include "game/generator/IntRect.hpp"
#include "game/generator/Pattern.hpp"

#include <string>
#include <vector>

namespace LayerPicture {

inline engine::TileData Value(char symbol) {
    using engine::TileData;
    switch (symbol) {
    case '#':
        return TileData::Brush(1);
    case '=':
        return TileData::Brush(2);
    case 'b':
        return TileData::Brush(3);
    case 'w':
        return TileData::Brush(4);
    case 'R':
        return TileData{TileData::Brush(1).value | TileData::ROTATED_90};
    case 'o':
        return TileData::Tile(7);
    default:
        return TileData::Empty();
    }
}

inline char Symbol(engine::TileData value) {
    for (const char symbol : std::string("#=bwRo")) {
        if (Value(symbol).value == value.value) {
            return symbol;
        }
    }
    return value.isEmpty() ? '.' : '?';
}

// Writes every character of `rows`, '.' included, with the bottom row at `bottom`.
inline void Paint(GeneratorLayer& layer, const std::vector<std::string>& rows, int left = 0, int bottom = 0) {
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const int y = bottom + static_cast<int>(rows.size() - 1 - row);
        for (std::size_t x = 0; x < rows[row].size(); ++x) {
            layer.Set(left + static_cast<int>(x), y, Value(rows[row][x]));
        }
    }
}

// The cells of `area` as rows, top first.
inline std::vector<std::string> Read(const GeneratorLayer& layer, const IntRect& area) {
    std::vector<std::string> rows;
    for (int y = area.yMax() - 1; y >= area.yMin(); --y) {
        std::string row;
        for (int x = area.xMin(); x < area.xMax(); ++x) {
            row += Symbol(layer.Get(x, y));
        }
        rows.push_back(row);
    }
    return rows;
}

// A block of the same characters, top row first.
inline Pattern Block(const std::vector<std::string>& rows) {
    Pattern block;
    block.m_height = static_cast<int>(rows.size());
    block.m_width = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    block.m_tileIds.clear();
    for (const std::string& row : rows) {
        for (const char symbol : row) {
            block.m_tileIds.push_back(Value(symbol).value);
        }
    }
    return block;
}

} // namespace LayerPicture
