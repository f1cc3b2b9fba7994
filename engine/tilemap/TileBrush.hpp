#pragma once
// A brush chooses a cell's tile from which of its eight neighbours are painted with the same brush, so
// a painted area gets its edges, outer corners and inner corners by itself.
//
// The choice is a list of rules, each a 3x3 picture of the neighbourhood (top row first) naming a tile:
// '#' the neighbour carries this brush, '.' it does not, '?' either; the centre character is ignored.
// The first rule that matches wins; when none does the cell gets no tile (and draws nothing). All 256
// neighbourhoods are looked up in a table made as the rules are added.

#include "engine/tilemap/TileData.hpp"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TileBrush {
public:
    // Neighbour bits of a neighbourhood mask, clockwise from the cell above.
    enum Neighbour : std::uint8_t {
        NORTH = 1 << 0,
        NORTH_EAST = 1 << 1,
        EAST = 1 << 2,
        SOUTH_EAST = 1 << 3,
        SOUTH = 1 << 4,
        SOUTH_WEST = 1 << 5,
        WEST = 1 << 6,
        NORTH_WEST = 1 << 7,
    };

    TileBrush(int id, std::string name);

    int id() const { return m_id; }
    const std::string& name() const { return m_name; }
    int ruleCount() const { return m_ruleCount; }

    // False, adding nothing, unless `rows` are three rows of three characters from "#.?" (any centre).
    bool AddRule(std::uint16_t tileId, std::span<const std::string_view, 3> rows);
    bool AddRule(std::uint16_t tileId, std::string_view top, std::string_view middle,
                 std::string_view bottom);

    // The tile for a neighbourhood mask (bits from `Neighbour`), or `TileData::NO_TILE`.
    std::uint16_t Choose(std::uint8_t neighbours) const { return m_choice[neighbours]; }
    // Every tile a rule names, in rule order (repeats left out).
    const std::vector<std::uint16_t>& tiles() const { return m_tiles; }

private:
    int m_id;
    std::string m_name;
    int m_ruleCount = 0;
    std::array<std::uint16_t, 256> m_choice;
    std::array<bool, 256> m_decided{};
    std::vector<std::uint16_t> m_tiles;
};

} // namespace engine
