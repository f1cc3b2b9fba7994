#include "engine/tilemap/TileOutline.hpp"

#include "engine/core/Assert.hpp"

#include <array>
#include <cstdint>
#include <unordered_map>

namespace engine {

namespace {

// Counter-clockwise order, so turning left is the next direction.
enum Direction : std::uint8_t { RIGHT, UP, LEFT, DOWN };
constexpr std::array<int, 4> STEP_X{1, 0, -1, 0};
constexpr std::array<int, 4> STEP_Y{0, 1, 0, -1};

// One unit of boundary from a cell corner, with the solid cell on its left.
struct Edge {
    int x;
    int y;
    Direction direction;
};

std::uint64_t Key(int x, int y) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
}

// Reads whether cells are solid, chunk by chunk, with the chunks around the current one at hand.
class SolidLookup {
public:
    explicit SolidLookup(const TileOutline::SolidChunks& solid) : m_solid(solid) {}

    void Enter(TileCoord chunk, const std::bitset<TileGrid::CHUNK_CELLS>& cells) {
        m_cells = &cells;
        m_left = Find({chunk.x - 1, chunk.y});
        m_right = Find({chunk.x + 1, chunk.y});
        m_below = Find({chunk.x, chunk.y - 1});
        m_above = Find({chunk.x, chunk.y + 1});
    }

    // A cell of the current chunk or one step beyond its border, by column and row in the chunk.
    bool At(int column, int row) const {
        const std::bitset<TileGrid::CHUNK_CELLS>* cells = m_cells;
        if (column < 0) {
            cells = m_left;
        } else if (column >= TileGrid::CHUNK_SIZE) {
            cells = m_right;
        } else if (row < 0) {
            cells = m_below;
        } else if (row >= TileGrid::CHUNK_SIZE) {
            cells = m_above;
        }
        return cells != nullptr && (*cells)[static_cast<std::size_t>(TileGrid::IndexInChunk(column, row))];
    }

private:
    const std::bitset<TileGrid::CHUNK_CELLS>* Find(TileCoord chunk) const {
        const auto found = m_solid.find(chunk);
        return found == m_solid.end() ? nullptr : &found->second;
    }

    const TileOutline::SolidChunks& m_solid;
    const std::bitset<TileGrid::CHUNK_CELLS>* m_cells = nullptr;
    const std::bitset<TileGrid::CHUNK_CELLS>* m_left = nullptr;
    const std::bitset<TileGrid::CHUNK_CELLS>* m_right = nullptr;
    const std::bitset<TileGrid::CHUNK_CELLS>* m_below = nullptr;
    const std::bitset<TileGrid::CHUNK_CELLS>* m_above = nullptr;
};

std::vector<Edge> BoundaryEdges(const TileOutline::SolidChunks& solid) {
    std::vector<Edge> edges;
    SolidLookup lookup(solid);
    for (const auto& [chunk, cells] : solid) {
        if (cells.none()) {
            continue;
        }
        lookup.Enter(chunk, cells);
        const TileCoord origin = TileGrid::ChunkOrigin(chunk);
        for (int index = 0; index < TileGrid::CHUNK_CELLS; ++index) {
            if (!cells[static_cast<std::size_t>(index)]) {
                continue;
            }
            const int column = index % TileGrid::CHUNK_SIZE;
            const int row = index / TileGrid::CHUNK_SIZE;
            const int x = origin.x + column;
            const int y = origin.y + row;
            if (!lookup.At(column, row - 1)) {
                edges.push_back({x, y, RIGHT});
            }
            if (!lookup.At(column + 1, row)) {
                edges.push_back({x + 1, y, UP});
            }
            if (!lookup.At(column, row + 1)) {
                edges.push_back({x + 1, y + 1, LEFT});
            }
            if (!lookup.At(column - 1, row)) {
                edges.push_back({x, y + 1, DOWN});
            }
        }
    }
    return edges;
}

// The edges leaving each corner: one, or two where solid cells touch only at that corner.
class Successors {
public:
    explicit Successors(const std::vector<Edge>& edges) : m_edges(edges) {
        m_leaving.reserve(edges.size());
        for (std::size_t i = 0; i < edges.size(); ++i) {
            auto [slot, added] =
                m_leaving.try_emplace(Key(edges[i].x, edges[i].y), std::array<int, 2>{-1, -1});
            slot->second[slot->second[0] < 0 ? 0 : 1] = static_cast<int>(i);
        }
    }

    // The edge that continues `index`, turning left where there is a choice: that keeps cells which
    // touch at a corner in separate loops.
    int After(int index) const {
        const Edge& edge = m_edges[static_cast<std::size_t>(index)];
        const auto found =
            m_leaving.find(Key(edge.x + STEP_X[edge.direction], edge.y + STEP_Y[edge.direction]));
        ZET_ASSERT(found != m_leaving.end(), "TileOutline: a boundary edge always continues");
        int best = -1;
        int bestRank = 4;
        for (const int candidate : found->second) {
            if (candidate < 0) {
                continue;
            }
            // 0 for a left turn, 1 straight on, 2 for a right turn.
            const int rank =
                (edge.direction - m_edges[static_cast<std::size_t>(candidate)].direction + 5) % 4;
            if (rank < bestRank) {
                best = candidate;
                bestRank = rank;
            }
        }
        return best;
    }

private:
    const std::vector<Edge>& m_edges;
    std::unordered_map<std::uint64_t, std::array<int, 2>> m_leaving;
};

} // namespace

std::vector<TileOutline::Loop> TileOutline::Trace(std::span<const TileCoord> solidCells) {
    SolidChunks solid;
    for (const TileCoord cell : solidCells) {
        solid[TileGrid::ChunkOf(cell.x, cell.y)].set(
            static_cast<std::size_t>(TileGrid::IndexInChunk(cell.x, cell.y)));
    }
    return Trace(solid);
}

std::vector<TileOutline::Loop> TileOutline::Trace(const SolidChunks& solid) {
    const std::vector<Edge> edges = BoundaryEdges(solid);
    const Successors successors(edges);
    std::vector<bool> used(edges.size(), false);
    std::vector<Loop> loops;
    std::vector<int> chain;
    for (std::size_t start = 0; start < edges.size(); ++start) {
        if (used[start]) {
            continue;
        }
        chain.clear();
        for (int index = static_cast<int>(start); index >= 0 && !used[static_cast<std::size_t>(index)];
             index = successors.After(index)) {
            used[static_cast<std::size_t>(index)] = true;
            chain.push_back(index);
        }
        // A corner is where the direction changes; points along straight runs are left out.
        Loop loop;
        for (std::size_t i = 0; i < chain.size(); ++i) {
            const Edge& edge = edges[static_cast<std::size_t>(chain[i])];
            const Edge& previous =
                edges[static_cast<std::size_t>(chain[(i + chain.size() - 1) % chain.size()])];
            if (edge.direction != previous.direction) {
                loop.push_back({static_cast<float>(edge.x), static_cast<float>(edge.y)});
            }
        }
        loops.push_back(std::move(loop));
    }
    return loops;
}

} // namespace engine
