/*
 * Stamps a pattern wherever it matches, subject to spacing and chance. Matches are gathered first,
 * then taken one at a time through the reserved areas, the spacing group and a random draw. Each
 * placement joins its group's list at once and so limits the matches after it. The order of these
 * tests decides how many random numbers are drawn, so changing it changes the level built from a
 * given seed.
 */
#include "game/generator/PatternGenerator.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "game/core/utils/ListExtetions.hpp"
#include "game/generator/PatternUtils.hpp"

#include <cmath>

std::vector<IntRect> PatternGenerator::FindAndApplyPatternsOnArea(const IntRect& area,
                                                                  const MapPattern& pattern,
                                                                  GeneratorLayerGroup& group,
                                                                  const std::vector<IntRect>* reserved,
                                                                  bool shuffle, bool overstep) {
    const GeneratorLayer* const before = group.FindLayer(pattern.m_layerNameBefore);
    GeneratorLayer* const after = group.FindLayer(pattern.m_layerNameAfter);
    if (before == nullptr || after == nullptr) {
        if (m_reportedPatterns.insert(pattern.m_name).second) {
            engine::Log::Error("Pattern '" + pattern.m_name + "' names the layer '" +
                               (before == nullptr ? pattern.m_layerNameBefore : pattern.m_layerNameAfter) +
                               "', which the map does not have; the pattern is skipped");
        }
        return {};
    }
    std::vector<IntRect> ownList;
    std::vector<IntRect>* groupList = &ownList;
    if (!pattern.m_maskID.empty()) {
        // Creates the group's list on first use; it outlives the call, so later patterns with the
        // same mask keep clear of these placements until `Clear`.
        groupList = &m_maskAreasDictionary[pattern.m_maskID];
    }
    // All matches are found before anything is written, so a stamp on the same layer neither adds
    // nor removes matches during this call.
    std::vector<IntVec2> matches =
        PatternUtils::FindPatternOnTilemapArea(area, *before, pattern.m_before, overstep);
    std::vector<IntRect> placed;
    if (shuffle) {
        ListExtetions::Shuffle(matches);
    }
    for (const IntVec2 match : matches) {
        // A match at (10, 4) with offset (0, 1) and a 3 by 1 after-block gives a rectangle at (10,
        // 5), 3 wide and 1 high.
        const IntRect rect{match + pattern.m_offset, pattern.m_after.Size()};
        if (reserved != nullptr && !CheckOverlapsWithDistance(rect, *reserved, pattern.m_reservedRadius)) {
            continue;
        }
        if (!CheckOverlapsWithDistance(rect, *groupList, pattern.m_radius)) {
            continue;
        }
        if (!(engine::Random::value() < pattern.m_propability)) {
            continue;
        }
        PatternUtils::ApplyPatternToTilemap(rect.position(), *after, pattern.m_after);
        groupList->push_back(rect);
        placed.push_back(rect);
    }
    return placed;
}

bool PatternGenerator::CheckOverlapsWithDistance(const IntRect& area, const std::vector<IntRect>& others,
                                                 float distance) {
    for (const IntRect& other : others) {
        if (area.Overlaps(other)) {
            return false;
        }
        const auto dx = static_cast<float>(area.x - other.x);
        const auto dy = static_cast<float>(area.y - other.y);
        // Measured between low corners, not edges: corners at (0, 0) and (3, 4) are 5 apart, which
        // passes for a distance of 5 but not for 5.5.
        if (std::sqrt(dx * dx + dy * dy) < distance) {
            return false;
        }
    }
    return true;
}
