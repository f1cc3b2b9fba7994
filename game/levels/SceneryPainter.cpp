/*
 * Writes brush tiles into a layer, either from rows of characters or in columns whose tops follow
 * two added sine waves. Both methods look up their brush by name first and paint nothing when the
 * tile set lacks it.
 */
#include "game/levels/SceneryPainter.hpp"

#include "engine/tilemap/TileLayer.hpp"
#include "engine/tilemap/TileSet.hpp"

#include <cmath>

void SceneryPainter::PaintRows(engine::TileLayer& layer, const engine::TileSet& tiles,
                               std::span<const std::string_view> rows, char mark, std::string_view brush,
                               int leftX, int bottomY) {
    const engine::TileBrush* const found = tiles.FindBrush(brush);
    if (found == nullptr) {
        return;
    }
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // Rows are listed from the top while y grows upwards, so the index is turned round: with 4
        // rows and bottomY -2, row 0 lands on y 1 and row 3 on y -2.
        const int y = bottomY + static_cast<int>(rows.size() - 1 - row);
        for (std::size_t x = 0; x < rows[row].size(); ++x) {
            if (rows[row][x] == mark) {
                layer.SetTile(leftX + static_cast<int>(x), y, engine::TileData::Brush(found->id()));
            }
        }
    }
}

void SceneryPainter::PaintHills(engine::TileLayer& layer, const engine::TileSet& tiles, int fromX, int toX,
                                int bottomY, float height) {
    const engine::TileBrush* const ground = tiles.FindBrush("Ground");
    if (ground == nullptr) {
        return;
    }
    for (int x = fromX; x < toX; ++x) {
        // The two waves together shift the height by no more than 3 either way.
        const float wave =
            height + 2.0f * std::sin(static_cast<float>(x) * 0.31f) + std::sin(static_cast<float>(x) * 0.83f);
        // The fraction is cut off and one cell added: at x = 0 both sines are 0, so a height of 5
        // paints 6 cells.
        for (int y = bottomY; y < bottomY + static_cast<int>(wave) + 1; ++y) {
            layer.SetTile(x, y, engine::TileData::Brush(ground->id()));
        }
    }
}
