/*
 * Turns the raw values of one chunk into what the layer needs for drawing, collision and carried
 * objects. Build walks the cells in storage order and sorts each into one outcome: skipped, noted
 * as unknown, or resolved to a tile definition. A resolved tile may add a solid bit, a carried
 * object and a textured quad, independently of one another. Brush cells need their tile ids chosen
 * beforehand, since nothing is chosen here.
 */
#include "engine/tilemap/TileChunkCache.hpp"

#include "engine/render/Sprite.hpp"
#include "engine/render/Texture.hpp"
#include "engine/tilemap/TileSet.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {

namespace {

struct TexturePoint {
    float u;
    float v;
};

// The image corners shown at the cell's top-left, top-right, bottom-right and bottom-left corners:
// turned a quarter clockwise first, then mirrored.
std::array<TexturePoint, 4> CornerCoordinates(const Texture& texture, const PixelRect& rect, TileData value) {
    const auto width = static_cast<float>(texture.width());
    const auto height = static_cast<float>(texture.height());
    // Pixel edges divided by the texture size give coordinates from 0 to 1. A 16 pixel wide
    // rectangle at x = 32 in a 64 pixel wide texture runs from 0.5 to 0.75.
    const float u0 = static_cast<float>(rect.x) / width;
    const float v0 = static_cast<float>(rect.y) / height;
    const float u1 = static_cast<float>(rect.x + rect.width) / width;
    const float v1 = static_cast<float>(rect.y + rect.height) / height;
    std::array<TexturePoint, 4> corners{{{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}};
    // Moves the last corner to the front: the cell's top-left now shows the image's bottom-left,
    // which is a quarter turn clockwise. The flips below swap cell corners, so they mirror the
    // image as already turned.
    if (value.rotated90()) {
        // Not std::ranges::rotate: clang 14 cannot compile the subrange it returns in libstdc++ 12.
        std::rotate(corners.begin(), corners.begin() + 3, corners.end());
    }
    if (value.flippedHorizontally()) {
        std::swap(corners[0], corners[1]);
        std::swap(corners[2], corners[3]);
    }
    if (value.flippedVertically()) {
        std::swap(corners[0], corners[3]);
        std::swap(corners[1], corners[2]);
    }
    return corners;
}

} // namespace

TileChunkCache TileChunkCache::Build(TileCoord chunk, const TileGrid::Chunk& cells, const TileSet* tileSet) {
    TileChunkCache cache;
    const TileCoord origin = TileGrid::ChunkOrigin(chunk);
    for (int index = 0; index < TileGrid::CHUNK_CELLS; ++index) {
        const TileData value{cells.cells[static_cast<std::size_t>(index)]};
        if (value.isEmpty()) {
            continue;
        }
        const int column = index % TileGrid::CHUNK_SIZE;
        const int row = index / TileGrid::CHUNK_SIZE;
        const TileCoord cell{origin.x + column, origin.y + row};
        // Tested before the tile id, so a cell whose brush is missing draws nothing even if it
        // still stores a tile chosen earlier.
        if (value.hasBrush() && (tileSet == nullptr || tileSet->FindBrush(value.brushId()) == nullptr)) {
            cache.NoteUnknown(cell, value);
            continue;
        }
        if (!value.hasTile()) {
            // No tile on purpose, unless a brush found none for this arrangement.
            if (value.hasBrush()) {
                cache.NoteUnknown(cell, value);
            }
            continue;
        }
        const TileDefinition* tile = tileSet != nullptr ? tileSet->FindTile(value.tileId()) : nullptr;
        if (tile == nullptr) {
            cache.NoteUnknown(cell, value);
            continue;
        }
        // Set before the sprite is looked at, so a tile without an image can still block.
        cache.m_solid[static_cast<std::size_t>(index)] = tile->solid;
        if (!tile->carriedTemplate.empty()) {
            cache.m_carried.push_back({cell, tile->carriedTemplate});
        }
        // A tile without a usable image is not counted as unknown; it just adds no quad.
        if (tile->sprite && tile->sprite->texture() && !tile->sprite->rect().empty()) {
            cache.AddQuad(tile->sprite->texture(), tile->sprite->rect(), column, row, value);
        }
    }
    return cache;
}

void TileChunkCache::AddQuad(const std::shared_ptr<Texture>& texture, const PixelRect& rect, int column,
                             int row, TileData value) {
    // One group per texture lets the layer allocate all quads of a texture at once. Groups keep
    // the order in which their textures first appear.
    auto group = std::ranges::find(m_quads, texture, &Quads::texture);
    if (group == m_quads.end()) {
        group = m_quads.insert(m_quads.end(), Quads{texture, {}});
    }
    // Positions are relative to the chunk and stay small, which keeps floats exact; the layer adds
    // the chunk's origin when it draws.
    const auto left = static_cast<float>(column);
    const auto bottom = static_cast<float>(row);
    const std::array<Vector2, 4> positions{
        {{left, bottom + 1}, {left + 1, bottom + 1}, {left + 1, bottom}, {left, bottom}}};
    const std::array<TexturePoint, 4> uv = CornerCoordinates(*texture, rect, value);
    for (std::size_t corner = 0; corner < 4; ++corner) {
        // White is a placeholder, as the layer puts its own tint in when it copies the corners.
        group->corners.push_back({positions[corner].x, positions[corner].y, Color32{255, 255, 255, 255},
                                  uv[corner].u, uv[corner].v});
    }
    // The bottom-left and top-right corners are enough to span the whole cell.
    m_bounds.Encapsulate(positions[3]);
    m_bounds.Encapsulate(positions[1]);
}

void TileChunkCache::NoteUnknown(TileCoord cell, TileData value) {
    if (m_unknownCount++ == 0) {
        m_firstUnknownCell = cell;
        m_firstUnknownValue = value;
    }
}

} // namespace engine
