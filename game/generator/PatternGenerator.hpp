#pragma once
// Places patterns on the layers of a generated map: finds every match of a pattern's before-block in
// an area, visits the matches in a shuffled order and stamps the after-block at each one that keeps
// its distance from the reserved areas and from the earlier placements of its spacing group, with
// the pattern's chance.
//
// Draws: with shuffle, one per match but the first (the list shuffle); then one per match that passes
// the spacing tests. Matches skipped for spacing cost no draw.

#include "game/generator/GeneratorLayerGroup.hpp"
#include "game/generator/IntRect.hpp"
#include "game/generator/MapPattern.hpp"

#include <map>
#include <set>
#include <string>
#include <vector>

class PatternGenerator {
public:
    // Placements per spacing group during one generation run, tile coordinates.
    std::map<std::string, std::vector<IntRect>> m_maskAreasDictionary;

    // The placements made by this call. A pattern naming a layer the group lacks places nothing and is
    // reported once, by name.
    std::vector<IntRect> FindAndApplyPatternsOnArea(const IntRect& area, const MapPattern& pattern,
                                                    GeneratorLayerGroup& group,
                                                    const std::vector<IntRect>* reserved, bool shuffle,
                                                    bool overstep);
    // True when `area` overlaps none of `others` and its low corner lies at least `distance` from each
    // of theirs; a distance of 0 only forbids overlaps.
    static bool CheckOverlapsWithDistance(const IntRect& area, const std::vector<IntRect>& others,
                                          float distance);
    // Empties the spacing groups (a new generation run).
    void Clear() { m_maskAreasDictionary.clear(); }

private:
    std::set<std::string> m_reportedPatterns;
};
