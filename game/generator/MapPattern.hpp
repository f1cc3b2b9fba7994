#pragma once
// A search-and-replace rule over tile layers: where `m_before` is found on one layer, `m_after` is
// written, with a chance, at an offset, kept apart from earlier placements of the same spacing group
// and from reserved areas. Ground edges, platforms, enemies, coins and wire endings are all such rules,
// authored as assets under assets/generator/patterns/.

#include "game/generator/IntVec2.hpp"
#include "game/generator/Pattern.hpp"

#include <string>

class MapPattern {
public:
    virtual ~MapPattern() = default;

    // The asset's name, for log lines.
    std::string m_name;
    // Spacing group: patterns of the same non-empty group share one list of placements during a
    // generation run; empty spaces the pattern's placements only among themselves within one call.
    std::string m_maskID;
    // Chance to apply at each eligible match; 0 disables the pattern.
    float m_propability = 0.15f;
    // Least distance between the low corners of two placements of one group, tiles.
    float m_radius = 0.0f;
    // Least distance between the low corners of a placement and of each reserved area, tiles.
    float m_reservedRadius = 0.0f;
    std::string m_layerNameBefore;
    std::string m_layerNameAfter;
    Pattern m_before;
    Pattern m_after;
    // Where the lower-left cell of `m_after` is written, relative to the lower-left cell of the match.
    IntVec2 m_offset;
    // How far the search area is grown on every side beyond the area the pattern is applied to.
    IntVec2 m_expand;

    // Both blocks empty.
    void Reset();
};
