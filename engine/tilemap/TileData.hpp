#pragma once
// The 32-bit value one cell of a tile layer holds; map files, the map editor and the level generator
// store and compare exactly this value.
//
//   bits  0-15  tile id within the layer's tile set; 0xFFFF = no tile
//   bits 16-27  brush id; 0 = no brush
//   bit  28     reserved for the tile layer
//   bit  29     rotated by 90 degrees (clockwise, applied before the flips)
//   bit  30     flipped horizontally
//   bit  31     flipped vertically
//
// 0xFFFFFFFF is the empty cell, whose brush id reads as none. A brush value (tile id 0xFFFF with a
// brush id) asks the layer to choose the tile from the brush and the cell's neighbours when it is
// rebuilt; the layer then stores the chosen tile id beside the brush id.

#include <compare>
#include <cstdint>

namespace engine {

struct TileData {
    static constexpr std::uint32_t EMPTY_VALUE = 0xFFFFFFFFu;
    static constexpr std::uint16_t NO_TILE = 0xFFFF;
    static constexpr int NO_BRUSH = 0;
    static constexpr int MAX_BRUSH_ID = 0xFFF;

    static constexpr std::uint32_t TILE_ID_MASK = 0x0000FFFFu;
    static constexpr int BRUSH_ID_SHIFT = 16;
    static constexpr std::uint32_t BRUSH_ID_MASK = 0x0FFF0000u;
    static constexpr std::uint32_t LAYER_BIT = 1u << 28;
    static constexpr std::uint32_t ROTATED_90 = 1u << 29;
    static constexpr std::uint32_t FLIPPED_HORIZONTALLY = 1u << 30;
    static constexpr std::uint32_t FLIPPED_VERTICALLY = 1u << 31;
    static constexpr std::uint32_t FLAGS_MASK = ROTATED_90 | FLIPPED_HORIZONTALLY | FLIPPED_VERTICALLY;

    std::uint32_t value = EMPTY_VALUE;

    constexpr TileData() = default;
    constexpr explicit TileData(std::uint32_t raw) : value(raw) {}

    static constexpr TileData Empty() { return TileData{}; }
    // A plain tile without brush; `flags` is any combination of the three flag bits.
    static constexpr TileData Tile(std::uint16_t tileId, std::uint32_t flags = 0) {
        return TileData{tileId | (flags & FLAGS_MASK)};
    }
    // brushId * 65536 + 65535: the value the level generator writes. Ids above 4095 keep their low 12 bits.
    static constexpr TileData Brush(int brushId) {
        return TileData{((static_cast<std::uint32_t>(brushId) << BRUSH_ID_SHIFT) & BRUSH_ID_MASK) | NO_TILE};
    }

    constexpr bool isEmpty() const { return value == EMPTY_VALUE; }
    constexpr std::uint16_t tileId() const { return static_cast<std::uint16_t>(value & TILE_ID_MASK); }
    constexpr bool hasTile() const { return tileId() != NO_TILE; }
    constexpr int brushId() const {
        return isEmpty() ? NO_BRUSH : static_cast<int>((value & BRUSH_ID_MASK) >> BRUSH_ID_SHIFT);
    }
    constexpr bool hasBrush() const { return brushId() != NO_BRUSH; }
    constexpr std::uint32_t flags() const { return value & FLAGS_MASK; }
    constexpr bool rotated90() const { return (value & ROTATED_90) != 0; }
    constexpr bool flippedHorizontally() const { return (value & FLIPPED_HORIZONTALLY) != 0; }
    constexpr bool flippedVertically() const { return (value & FLIPPED_VERTICALLY) != 0; }

    constexpr TileData WithTileId(std::uint16_t tileId) const {
        return TileData{(value & ~TILE_ID_MASK) | tileId};
    }
    // The tile id and flags alone, as a copy that shows the same tile without re-running its brush;
    // a cell without a tile gives the empty value.
    constexpr TileData WithoutBrush() const {
        return hasTile() ? TileData{value & (TILE_ID_MASK | FLAGS_MASK)} : Empty();
    }

    friend constexpr bool operator==(TileData, TileData) = default;
};

} // namespace engine
