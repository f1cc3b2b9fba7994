#pragma once
// The settings of a chunk layout that every line of it shares: chunk size, the smallest room and
// passage, how far lines may climb before they must step sideways, the preferred direction and the
// weights of the chunk types. A level module may set any of them; `Validate` refuses values that would
// put rooms or passages outside their chunk or never let a line end.

#include "engine/core/Vector2.hpp"
#include "game/generator/ChunkType.hpp"

#include <optional>
#include <string>
#include <vector>

struct ChunkTypeProbability {
    ChunkType m_chunkType = ChunkType::Normal;
    float m_probability = 0.0f; // weight
};

struct LayoutSettings {
    // Preferred direction of the main line; sub-lines prefer the direction across it.
    engine::Vector2 m_lineDir{1.0f, 0.0f};
    // Vertical steps a line may take before a horizontal one is forced.
    int m_maxVerticalChunks = 1;
    // Chunk size in tiles.
    int m_chunkWidth = 24;
    int m_chunkHeight = 16;
    // Weights of the types drawn for new line chunks: Normal, Corridor, Landing and Zero only.
    std::vector<ChunkTypeProbability> m_chunkTypeProbabilities{{ChunkType::Normal, 1.0f}};
    // Smallest room of a Normal chunk, tiles; they also bound where a Corridor room may start.
    int m_minRoomWidth = 8;
    int m_minRoomHeight = 6;
    // Narrowest passage, tiles; also the side of a Corridor room.
    int m_minConnectionHeight = 3;

    // The name of the first field whose value cannot make a sound layout, with why; none when all can.
    std::optional<std::string> Validate() const;
};
