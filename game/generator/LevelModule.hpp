#pragma once
// The parameters of a band of complexities: the lines of the layout, the layout's settings and the
// chance of every pattern. Assets under assets/generator/modules/; the generator's settings list them
// in the order they are searched.

#include "game/generator/Generator.hpp"
#include "game/generator/LayoutSettings.hpp"
#include "game/generator/PatternSet.hpp"
#include "game/generator/RangeInt.hpp"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class AssetFields;

struct LevelModule {
    std::string m_name;
    // Complexities served, both ends included.
    RangeInt m_levelRange;
    Generator::LineGenerationParams m_mainLine;
    Generator::LineGenerationParams m_subLine;
    LayoutSettings m_layout;
    // Chance per pattern of the generator's set of the same key, by index; empty keeps the set's chances.
    PerPatternSet<std::vector<float>> m_chances;

    // The module of an asset, over `defaults` for the layout settings it leaves out. A module whose
    // settings cannot make a sound layout, or that holds a value of the wrong kind, is refused with a
    // line naming the module and the field.
    static std::optional<LevelModule> Read(const nlohmann::json& object, std::string name,
                                           const LayoutSettings& defaults);
    // Layout settings read over `base`; faults go to the reader's lines.
    static LayoutSettings ReadLayout(const AssetFields& fields, LayoutSettings base);
};
