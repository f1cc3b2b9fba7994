/*
 * Judges whether a built level can be finished, by turning its tile layers into a reach grid and
 * searching that from the start cells. Ground tiles become solid cells, while tiles in the other
 * layers count through the template they carry: start, exit or hazard. A missing start or exit
 * ends the check before the search.
 */
#include "game/generator/LevelCheck.hpp"

#include "game/generator/ReachGrid.hpp"
#include "game/generator/TilemapGenerator.hpp"

#include <algorithm>
#include <vector>

namespace {

// The box of every layer's cells.
IntRect CellBox(const GeneratorLayerGroup& layers) {
    IntVec2 low{0, 0};
    IntVec2 high{-1, -1};
    // The first non-empty layer sets the corners outright; merging with the initial values would
    // drag (0, 0) into the box.
    bool any = false;
    for (const auto& layer : layers.layers()) {
        if (layer->empty()) {
            continue;
        }
        low = any ? IntVec2{std::min(low.x, layer->lowest().x), std::min(low.y, layer->lowest().y)}
                  : layer->lowest();
        high = any ? IntVec2{std::max(high.x, layer->highest().x), std::max(high.y, layer->highest().y)}
                   : layer->highest();
        any = true;
    }
    // Both corners are inclusive, hence the added one: columns 2 to 5 give a width of 4. With no
    // cells at all the size comes out as zero.
    return {low, high - low + IntVec2::one()};
}

} // namespace

LevelCheck::Report LevelCheck::Check(const GeneratorLayerGroup& layers,
                                     const std::function<std::string(std::uint32_t value)>& carriedTemplate,
                                     const PlayerMotion::Tuning& tuning) {
    Report report;
    ReachGrid grid(CellBox(layers));
    std::vector<IntVec2> starts;
    bool exit = false;
    for (const auto& layer : layers.layers()) {
        const bool ground = layer->name() == TilemapGenerator::GROUND_LAYER_NAME;
        layer->ForEachTile([&](int x, int y, engine::TileData value) {
            // Ground is solid whatever template its tile carries, so a start, exit or hazard
            // placed in that layer is not noticed.
            if (ground) {
                grid.Add(x, y, ReachGrid::SOLID);
                return;
            }
            const std::string carried = carriedTemplate(value.value);
            if (carried == START_TEMPLATE) {
                starts.push_back({x, y});
            } else if (carried == EXIT_TEMPLATE) {
                grid.Add(x, y, ReachGrid::EXIT);
                exit = true;
            } else if (std::find(HAZARD_TEMPLATES.begin(), HAZARD_TEMPLATES.end(), carried) !=
                       HAZARD_TEMPLATES.end()) {
                grid.Add(x, y, ReachGrid::HAZARD);
            }
        });
    }
    // When both are missing, the start is the one reported.
    if (starts.empty() || !exit) {
        report.m_failure = starts.empty() ? "no start" : "no exit";
        return report;
    }
    // The starts are handed over together in one search, so a level may hold several.
    const LevelReach::Result reach = LevelReach(grid, tuning).Search(starts);
    report.m_passed = reach.m_reached;
    // The explored and route values are passed on even when the exit was not reached.
    report.m_explored = reach.m_explored;
    report.m_route = reach.m_route;
    if (!reach.m_reached) {
        report.m_failure = "exit out of reach";
    }
    return report;
}
