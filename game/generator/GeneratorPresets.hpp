#pragma once
// Chooses the level module of a complexity and copies its lines, layout settings and pattern chances
// into the tile generator before a level is built. The chances start from the authored patterns for
// every level, so a level never depends on the levels this process built before it.

#include "game/generator/ChunkPattern.hpp"
#include "game/generator/LevelModule.hpp"
#include "game/generator/PatternSet.hpp"
#include "game/generator/TilemapGenerator.hpp"

#include <span>
#include <vector>

class GeneratorPresets {
public:
    GeneratorPresets(TilemapGenerator& tilemapGenerator, std::vector<LevelModule> levelModules,
                     PerPatternSet<std::vector<ChunkPattern>> authoredPatterns);

    // Searched in order.
    std::vector<LevelModule> m_levelModules;
    TilemapGenerator* m_tilemapGenerator;
    // The module applied last; none before the first `Init` or when there are no modules.
    const LevelModule* m_currentModule = nullptr;

    // Sets the generator's seed and the parameters of the module serving `complexity`.
    void Init(int complexity, int seed);
    // The first module whose range contains `complexity`; when none does, the nearest one (the first of
    // equally near ones) with a warning; none only when there are no modules.
    const LevelModule* FindNecessaryModule(int complexity) const;
    // Gives pattern i the chance probablities[i]; an empty array keeps the chances (with an information
    // line), one of another length keeps them with an error line.
    static void PrepareChunkPutterns(std::span<const float> probablities,
                                     std::vector<ChunkPattern>& patterns);

private:
    PerPatternSet<std::vector<ChunkPattern>> m_authoredPatterns;
};
