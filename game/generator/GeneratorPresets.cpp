/*
 * Prepares the tile generator for one level. Init writes the seed and a fresh copy of the authored
 * patterns, picks a module by complexity, then copies that module's lines and layout and
 * overwrites the pattern chances set by set. The chosen module is kept as a pointer into
 * m_levelModules, so changing that vector afterwards can leave m_currentModule dangling.
 */
#include "game/generator/GeneratorPresets.hpp"

#include "engine/core/Log.hpp"

#include <cstdlib>
#include <limits>

GeneratorPresets::GeneratorPresets(TilemapGenerator& tilemapGenerator, std::vector<LevelModule> levelModules,
                                   PerPatternSet<std::vector<ChunkPattern>> authoredPatterns)
    : m_levelModules(std::move(levelModules)), m_tilemapGenerator(&tilemapGenerator),
      m_authoredPatterns(std::move(authoredPatterns)) {}

void GeneratorPresets::Init(int complexity, int seed) {
    TilemapGenerator& generator = *m_tilemapGenerator;
    generator.m_seed = seed;
    // Must come before the chances are applied: a set whose chances are empty keeps what is here,
    // which would otherwise be the previous level's values.
    generator.m_patterns = m_authoredPatterns;
    m_currentModule = FindNecessaryModule(complexity);
    // By this point the seed and patterns are already replaced; the lines and layout stay as they
    // were.
    if (m_currentModule == nullptr) {
        engine::Log::Warning("No level module is loaded; the level of complexity " +
                             std::to_string(complexity) + " keeps the generator's own settings");
        return;
    }
    generator.m_mainLine = m_currentModule->m_mainLine;
    generator.m_subLine = m_currentModule->m_subLine;
    generator.m_layout = m_currentModule->m_layout;
    for (std::size_t set = 0; set < PATTERN_SET_COUNT; ++set) {
        PrepareChunkPutterns(m_currentModule->m_chances[set], generator.m_patterns[set]);
    }
}

const LevelModule* GeneratorPresets::FindNecessaryModule(int complexity) const {
    const LevelModule* nearest = nullptr;
    long long nearestDistance = std::numeric_limits<long long>::max();
    for (const LevelModule& module : m_levelModules) {
        if (module.m_levelRange.Contains(complexity)) {
            return &module;
        }
        // Distance to the closer end of the range: for complexity 5, a range of 1 to 3 gives 2 and
        // a range of 8 to 10 gives 3, so the first is nearer. Widening to long long keeps the
        // subtraction from overflowing.
        const long long distance =
            std::min(std::llabs(static_cast<long long>(complexity) - module.m_levelRange.m_start),
                     std::llabs(static_cast<long long>(complexity) - module.m_levelRange.m_end));
        // Strictly less, so an equally near later module does not displace an earlier one.
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = &module;
        }
    }
    if (nearest != nullptr) {
        engine::Log::Warning("No level module serves complexity " + std::to_string(complexity) + "; using '" +
                             nearest->m_name + "', the nearest");
    }
    return nearest;
}

void GeneratorPresets::PrepareChunkPutterns(std::span<const float> probablities,
                                            std::vector<ChunkPattern>& patterns) {
    if (probablities.empty()) {
        engine::Log::Info("Пустой массив вероятностей паттернов. Используем стандартные.");
        return;
    }
    if (probablities.size() != patterns.size()) {
        engine::Log::Error("Размены массивов вероятностей паттернов не совпадают!");
        return;
    }
    // Chances are matched by position alone, so reordering a set's authored patterns reassigns the
    // chances in the modules.
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        patterns[i].m_propability = probablities[i];
    }
}
