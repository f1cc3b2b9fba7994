#pragma once
// Matching and stamping blocks of tile values on a layer. A block cell and a layer cell agree when
// both carry the same brush with the same flags (whatever tile the brush chose), or, when either has
// no brush, when their tile ids and flags agree: an empty block cell matches only an empty cell.

#include "game/generator/GeneratorLayer.hpp"
#include "game/generator/IntRect.hpp"
#include "game/generator/Pattern.hpp"

#include <cstdint>
#include <vector>

class PatternUtils {
public:
    // `a` a layer's value, `b` a block's value.
    static bool CompareTileData(std::uint32_t a, std::uint32_t b);
    // Whether the block matches with its lower-left cell at (x, y); a block of no cells matches anywhere.
    static bool CheckPattern(int x, int y, const GeneratorLayer& layer, const Pattern& pattern);
    // The matches in `area` (both edges included), bottom row first, each row left to right. Unless
    // `overstep`, a block must fit: it may reach the area's top row but not its right column.
    static std::vector<IntVec2> FindPatternOnTilemapArea(const IntRect& area, const GeneratorLayer& layer,
                                                         const Pattern& pattern, bool overstep);
    // Writes every cell of the block, empty ones included, with its lower-left cell at (x, y).
    static void ApplyPatternToTilemap(int x, int y, GeneratorLayer& layer, const Pattern& pattern);
    static void ApplyPatternToTilemap(IntVec2 position, GeneratorLayer& layer, const Pattern& pattern) {
        ApplyPatternToTilemap(position.x, position.y, layer, pattern);
    }
};
