/*
 * Searches a layer for places where a block of tile values matches, and writes blocks onto a
 * layer. The search tries each position of an area with CheckPattern, which compares cell by cell
 * through CompareTileData. Searching and stamping both anchor a block at its lower-left cell, so a
 * match can be passed on as the stamping position unchanged.
 */
#include "game/generator/PatternUtils.hpp"

using engine::TileData;

namespace {

// Tile id and flags: brush bits and the layer's reserved bit are ignored.
constexpr std::uint32_t TILE_AND_FLAGS = TileData::TILE_ID_MASK | TileData::FLAGS_MASK;

} // namespace

bool PatternUtils::CompareTileData(std::uint32_t a, std::uint32_t b) {
    const TileData cell{a};
    const TileData wanted{b};
    // With brush 3 on both sides and equal flags the cells agree even if the layer holds tile 17
    // and the block another tile.
    if (cell.hasBrush() && wanted.hasBrush()) {
        return cell.brushId() == wanted.brushId() && cell.flags() == wanted.flags();
    }
    return (a & TILE_AND_FLAGS) == (b & TILE_AND_FLAGS);
}

bool PatternUtils::CheckPattern(int x, int y, const GeneratorLayer& layer, const Pattern& pattern) {
    for (int r = 0; r < pattern.m_height; ++r) {
        for (int c = 0; c < pattern.m_width; ++c) {
            if (!CompareTileData(layer.Get(x + c, y + r).value, pattern.At(c, r).value)) {
                return false;
            }
        }
    }
    return true;
}

// The layer is only read here, so matches may overlap; stamping one can undo another found in the
// same search.
std::vector<IntVec2> PatternUtils::FindPatternOnTilemapArea(const IntRect& area, const GeneratorLayer& layer,
                                                            const Pattern& pattern, bool overstep) {
    std::vector<IntVec2> matches;
    for (int y = area.yMin(); y <= area.yMax(); ++y) {
        for (int x = area.xMin(); x <= area.xMax(); ++x) {
            // With xMax 10 and width 3 the last x is 7, covering columns 7 to 9; with yMax 5 and
            // height 2 the last y is 4, covering rows 4 and 5.
            const bool fits = x + pattern.m_width <= area.xMax() && y + pattern.m_height - 1 <= area.yMax();
            if ((fits || overstep) && CheckPattern(x, y, layer, pattern)) {
                matches.push_back({x, y});
            }
        }
    }
    return matches;
}

void PatternUtils::ApplyPatternToTilemap(int x, int y, GeneratorLayer& layer, const Pattern& pattern) {
    for (int r = 0; r < pattern.m_height; ++r) {
        for (int c = 0; c < pattern.m_width; ++c) {
            layer.Set(x + c, y + r, pattern.At(c, r));
        }
    }
}
