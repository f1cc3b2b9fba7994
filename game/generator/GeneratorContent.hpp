#pragma once
// The generator's settings as authored data: assets/generator/generator.json names the tile set and
// the legend the patterns are drawn with, the brushes of ground, background and wires, the layers of
// a generated map, the default layout settings, the pattern assets of each set (under
// assets/generator/patterns/) and the level modules in search order (under assets/generator/modules/):
//
//   { "tileset": "art/tiles/tileset", "legend": "generator/legend", "useSeed": true,
//     "brushes": { "ground": "Ground", "background": "Bricks", "wires": "Wires" },
//     "layers": ["Background", "Wires", "Ground", "Environment"],
//     "layout": { "chunkWidth": 24, ... },
//     "patterns": { "mapGround": ["ground/grass"], ... },
//     "modules": ["complexity_01", ...] }
//
// A faulty pattern or module is reported and left out; the rest still loads.

#include "game/generator/ChunkPattern.hpp"
#include "game/generator/GeneratorPresets.hpp"
#include "game/generator/LayoutSettings.hpp"
#include "game/generator/LevelModule.hpp"
#include "game/generator/PatternSet.hpp"
#include "game/generator/TileLegend.hpp"
#include "game/generator/TilemapGenerator.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct GeneratorContent {
    static constexpr std::string_view DEFAULT_NAME = "generator/generator";

    std::string m_tileSet;
    bool m_useSeed = true;
    int m_groundId = 0;
    int m_backgroundId = 0;
    int m_wiresId = 0;
    std::vector<std::string> m_layerNames;
    LayoutSettings m_layout;
    PerPatternSet<std::vector<ChunkPattern>> m_patterns;
    std::vector<LevelModule> m_levelModules;
    // The characters of the patterns, and the templates the tile set's tiles carry.
    TileLegend m_legend;

    // None, with an error line, when the settings file, the tile set's manifest or a brush is missing.
    static std::optional<GeneratorContent> Load(std::string_view name = DEFAULT_NAME);

    // A generator set up with these layers, brushes and layout defaults, and its presets over these
    // modules and patterns.
    void Configure(TilemapGenerator& generator) const;
    GeneratorPresets MakePresets(TilemapGenerator& generator) const;
};
