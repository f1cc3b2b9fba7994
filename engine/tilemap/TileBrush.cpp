/*
 * Compiles 3x3 pictures into a table of 256 entries, one for each combination of painted
 * neighbours. Each picture becomes two masks, the neighbours that must be there and those that
 * must not, and its tile goes into the matching entries that no earlier rule has taken. The order
 * of the AddRule calls therefore decides the outcome, and choosing a tile later is a single array
 * read.
 */
#include "engine/tilemap/TileBrush.hpp"

#include <algorithm>

namespace engine {

namespace {

// The neighbour each character of the 3x3 picture stands for; 0 for the centre.
constexpr std::array<std::array<std::uint8_t, 3>, 3> PICTURE_BITS{{
    {TileBrush::NORTH_WEST, TileBrush::NORTH, TileBrush::NORTH_EAST},
    {TileBrush::WEST, 0, TileBrush::EAST},
    {TileBrush::SOUTH_WEST, TileBrush::SOUTH, TileBrush::SOUTH_EAST},
}};

} // namespace

TileBrush::TileBrush(int id, std::string name) : m_id(id), m_name(std::move(name)) {
    m_choice.fill(TileData::NO_TILE);
}

bool TileBrush::AddRule(std::uint16_t tileId, std::string_view top, std::string_view middle,
                        std::string_view bottom) {
    const std::array<std::string_view, 3> rows{top, middle, bottom};
    return AddRule(tileId, std::span<const std::string_view, 3>(rows));
}

bool TileBrush::AddRule(std::uint16_t tileId, std::span<const std::string_view, 3> rows) {
    // No member changes until the whole picture has been read, so a malformed one leaves the brush
    // as it was.
    std::uint8_t present = 0;
    std::uint8_t absent = 0;
    for (std::size_t row = 0; row < 3; ++row) {
        if (rows[row].size() != 3) {
            return false;
        }
        for (std::size_t column = 0; column < 3; ++column) {
            const std::uint8_t bit = PICTURE_BITS[row][column];
            const char cell = rows[row][column];
            if (bit == 0) {
                continue;
            }
            if (cell == '#') {
                present |= bit;
            } else if (cell == '.') {
                absent |= bit;
            } else if (cell != '?') {
                return false;
            }
        }
    }
    for (int mask = 0; mask < 256; ++mask) {
        if (!m_decided[mask] && (mask & present) == present && (mask & absent) == 0) {
            m_decided[mask] = true;
            m_choice[mask] = tileId;
        }
    }
    if (std::ranges::find(m_tiles, tileId) == m_tiles.end()) {
        m_tiles.push_back(tileId);
    }
    // Counts accepted rules, even one whose neighbourhoods were all decided before.
    ++m_ruleCount;
    return true;
}

} // namespace engine
