#pragma once
// The chunk layout of a generated level. A main line of chunks grows from the entrance at cell
// (0, 0) to the exit, sub-lines branch off it, neighbouring chunks are linked by connections, and then
// a room is cut inside every chunk and a passage for every connection. The result is rectangles in
// tile coordinates and one wire point per room; writing tiles is the tile generator's part.
//
// Every decision is a draw from the global random stream, in a fixed order: the main line's length;
// per line step the side pick (one draw per attempt), the chunk type, the full-passage flag and one
// draw per neighbour eligible for an extra link; one seed draw per main-line chunk; per sub-line its
// length and its steps; per chunk its room draws and its wire point; per narrowed connection two draws.
// Peers that reseed the stream with the same seed build the same layout.

#include "engine/core/Vector2.hpp"
#include "game/generator/Chunk.hpp"
#include "game/generator/Connection.hpp"
#include "game/generator/LayoutSettings.hpp"
#include "game/generator/Matrix.hpp"
#include "game/generator/RangeInt.hpp"
#include "game/generator/Side.hpp"

#include <memory>
#include <span>
#include <vector>

class Generator {
public:
    struct LineGenerationParams {
        // Chunks of the line, its first chunk included; drawn with the end excluded.
        RangeInt m_lengthRange{2, 3};
        // Chance of each extra link from a new chunk that is not the line's last.
        float m_middleConnectionProbability = 0.0f;
        // Chance of each extra link from the line's last chunk.
        float m_endConnectionProbability = 0.0f;
        // Chance that a main-line chunk starts a sub-line (read from the main line's parameters only).
        float m_seedProbability = 0.0f;
        // Chance that the passage between two consecutive chunks keeps its full width.
        float m_fullConnectionProbability = 0.0f;
    };

    // Weights of the four sides for a line step.
    struct Probability {
        float m_up = 0.0f;
        float m_right = 0.0f;
        float m_down = 0.0f;
        float m_left = 0.0f;

        // (direction . side + 1) / 2 for each side: (1, 0) gives up 0.5, right 1, down 0.5, left 0.
        static Probability Calculate(engine::Vector2 direction);
        // The weights across `direction`: Calculate((direction.y, direction.x)).
        static Probability Normal(engine::Vector2 direction);
        // One draw (also when no side is left): a side other than those in `ignoreList` picked by
        // weight, or None when none is left, all weigh 0 or rounding leaves the draw above the total.
        Side GetRandomSide(std::span<const Side> ignoreList) const;
    };

    Generator() = default;
    Generator(const Generator&) = delete;
    Generator& operator=(const Generator&) = delete;
    virtual ~Generator() = default;

    // Settings; a level module overwrites them before each level.
    LineGenerationParams m_mainLine;
    LineGenerationParams m_subLine;
    LayoutSettings m_layout;

    // The layout of the last `Generate`, chunks in first-fill order, connections in creation order.
    Matrix<Chunk*> m_chunks;
    std::vector<std::unique_ptr<Connection>> m_connections;
    Chunk* m_startChunk = nullptr;
    Chunk* m_endChunk = nullptr;

    // Builds a new layout from the stream's current state; the previous one is dropped first.
    void Generate();
    // Drops the layout.
    void ClearLayout();

    // Grows a line of `length` chunks from `firstChunk` and returns its last chunk. A walled-in line
    // ends early.
    Chunk* GenerateLine(Chunk& firstChunk, int length, int id, float middleConnectionProbability,
                        float endConnectionProbability, float fullConnectionProb, const Probability& prob,
                        bool main);
    // Links `chunk` to each neighbour not yet linked to it, each with chance `prob`. The entrance and
    // the exit take extra links only from the side; `sideOnly` applies that rule to `chunk` itself
    // (the main line's last chunk, which becomes the exit).
    void TryConnect(Chunk& chunk, float prob, int id, bool sideOnly);
    // The first connection between a and b, in either direction, or none.
    Connection* FindConnection(const Chunk& a, const Chunk& b) const;
    // Occupied neighbour cells, in the order Up, Right, Down, Left.
    std::vector<Side> GetChunkSidesNear(const Chunk& current) const;
    std::vector<Chunk*> FindChunksNear(const Chunk& current) const;
    // One draw; Normal when the weights pick nothing.
    static ChunkType GetRandomChunkType(std::span<const ChunkTypeProbability> weights);

private:
    Chunk& AddChunk(IntVec2 cell, int id, ChunkType type);
    Connection& AddConnection(Chunk& a, Chunk& b, int id, bool fullConnection);
    // The next line step's side, honouring the vertical limit; None ends the line.
    Side PickStep(const Probability& prob, std::vector<Side>& ignore, int& vertical) const;

    std::vector<std::unique_ptr<Chunk>> m_chunkStore;
};
