#pragma once
// Paints the tile layers of scenes drawn in code: maps written as rows of characters, and the line of
// far hills that drifts behind a level.

#include <span>
#include <string_view>

namespace engine {
class TileLayer;
class TileSet;
} // namespace engine

class SceneryPainter {
public:
    // Every cell of `rows` (top row first, one character per cell of one world unit) that holds
    // `mark` gets the brush named `brush`; the bottom row is y = `bottomY`, the first column x = `leftX`.
    static void PaintRows(engine::TileLayer& layer, const engine::TileSet& tiles,
                          std::span<const std::string_view> rows, char mark, std::string_view brush,
                          int leftX, int bottomY);
    // A rolling line of ground-brush hills over columns [fromX, toX), from `bottomY` up to about
    // `height` cells, wider than what they stand behind so a slower layer never shows its end.
    static void PaintHills(engine::TileLayer& layer, const engine::TileSet& tiles, int fromX, int toX,
                           int bottomY, float height);
};
