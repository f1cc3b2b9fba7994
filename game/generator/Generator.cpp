/*
 * Grows the layout as a random walk over grid cells, then turns it into rectangles. Generate runs
 * GenerateLine for the main line, picks seed chunks from it and runs GenerateLine again from each
 * seed. A step adds a chunk, links it to the one before and lets TryConnect draw for extra links.
 * Rooms are cut after the lines have grown, and passages after the rooms, since a passage needs
 * both of its rooms. m_chunkStore owns the chunks; the matrix, the connections and the start and
 * end pointers borrow them.
 */
#include "game/generator/Generator.hpp"

#include "engine/core/Random.hpp"
#include "game/generator/ExtendedRandom.hpp"
#include "game/generator/SideUtils.hpp"

#include <algorithm>
#include <array>

namespace {

// GetRandomSide pairs this order with its weights by index, and the neighbour searches follow it
// too, so reordering it changes the layout a seed gives.
constexpr std::array<Side, 4> SIDE_ORDER = {Side::Up, Side::Right, Side::Down, Side::Left};

bool IsVertical(Side side) {
    return side == Side::Up || side == Side::Down;
}

void BanVertical(std::vector<Side>& ignore) {
    ignore.push_back(Side::Down);
    ignore.push_back(Side::Up);
}

} // namespace

Generator::Probability Generator::Probability::Calculate(engine::Vector2 direction) {
    return {(direction.y + 1.0f) * 0.5f, (direction.x + 1.0f) * 0.5f, (1.0f - direction.y) * 0.5f,
            (1.0f - direction.x) * 0.5f};
}

Generator::Probability Generator::Probability::Normal(engine::Vector2 direction) {
    // Swapping the components turns (1, 0) into (0, 1), which gives up 1, right 0.5, down 0, left
    // 0.5.
    return Calculate({direction.y, direction.x});
}

Side Generator::Probability::GetRandomSide(std::span<const Side> ignoreList) const {
    const std::array<float, 4> weights = {m_up, m_right, m_down, m_left};
    std::vector<Side> sides;
    std::vector<float> remaining;
    for (std::size_t i = 0; i < SIDE_ORDER.size(); ++i) {
        if (std::find(ignoreList.begin(), ignoreList.end(), SIDE_ORDER[i]) == ignoreList.end()) {
            sides.push_back(SIDE_ORDER[i]);
            remaining.push_back(weights[i]);
        }
    }
    // The pick rescales the weights that remain. For direction (1, 0) with Right ignored, Up and
    // Down get half each, and Left, at weight 0, cannot be picked.
    const int picked = ExtendedRandom::PickWeighted(engine::Random::value(), remaining);
    return picked < 0 ? Side::None : sides[static_cast<std::size_t>(picked)];
}

void Generator::ClearLayout() {
    m_chunks.Clear();
    m_connections.clear();
    m_chunkStore.clear();
    m_startChunk = nullptr;
    m_endChunk = nullptr;
}

Chunk& Generator::AddChunk(IntVec2 cell, int id, ChunkType type) {
    // The store holds pointers, so a chunk keeps its address when the vector grows; the matrix and
    // the connections rely on that.
    m_chunkStore.push_back(
        std::make_unique<Chunk>(cell.x, cell.y, m_layout.m_chunkWidth, m_layout.m_chunkHeight, id, type));
    Chunk& chunk = *m_chunkStore.back();
    m_chunks.Set(cell.x, cell.y, &chunk);
    return chunk;
}

Connection& Generator::AddConnection(Chunk& a, Chunk& b, int id, bool fullConnection) {
    m_connections.push_back(std::make_unique<Connection>(a, b, id, fullConnection));
    return *m_connections.back();
}

void Generator::Generate() {
    // The end chunk is read by the link rule while the lines grow: it must be this layout's, never the
    // previous level's.
    ClearLayout();
    // Must be set before the line grows, because TryConnect compares columns with it.
    m_startChunk = &AddChunk({0, 0}, 0, ChunkType::Entrance);
    const int length = m_mainLine.m_lengthRange.RandomValue();
    m_endChunk = GenerateLine(*m_startChunk, length, 0, m_mainLine.m_middleConnectionProbability,
                              m_mainLine.m_endConnectionProbability, m_mainLine.m_fullConnectionProbability,
                              Probability::Calculate(m_layout.m_lineDir), true);
    // The type changes only once the main line is complete; until then the sideOnly argument
    // guards the last chunk's links.
    m_endChunk->m_chunkType = ChunkType::Exit;

    // Seeds are collected before any sub-line grows, so sub-line chunks do not become seeds and
    // the matrix is not changed while it is walked.
    std::vector<Chunk*> seeds;
    for (Chunk* const chunk : m_chunks.Values()) {
        // Drawn ahead of the type test, so the entrance and the exit use up a draw as well.
        const bool drawn = engine::Random::value() < m_mainLine.m_seedProbability;
        if (drawn && chunk->m_chunkType != ChunkType::Entrance && chunk->m_chunkType != ChunkType::Exit) {
            seeds.push_back(chunk);
        }
    }
    int id = 1;
    for (Chunk* const seed : seeds) {
        const int subLength = m_subLine.m_lengthRange.RandomValue();
        GenerateLine(*seed, subLength, id++, m_subLine.m_middleConnectionProbability,
                     m_subLine.m_endConnectionProbability, m_subLine.m_fullConnectionProbability,
                     Probability::Normal(m_layout.m_lineDir), false);
    }

    for (Chunk* const chunk : m_chunks.Values()) {
        chunk->PrepareRoom(m_layout.m_minRoomWidth, m_layout.m_minRoomHeight, m_layout.m_minConnectionHeight);
    }
    for (const auto& connection : m_connections) {
        connection->PrepareConnection();
        connection->CutConnectionBounds(m_layout.m_minConnectionHeight);
    }
}

Side Generator::PickStep(const Probability& prob, std::vector<Side>& ignore, int& vertical) const {
    // With a limit of 0 or more this ends by the second round, because a rejected vertical pick
    // bans both vertical sides.
    while (true) {
        const Side side = prob.GetRandomSide(ignore);
        if (side == Side::None) {
            return side;
        }
        if (IsVertical(side)) {
            ++vertical;
        }
        // The count carries over between steps, and horizontal steps do not clear it. With a limit
        // of 2, the third vertical pick makes 3 and is replaced at the cost of one more draw.
        if (vertical <= m_layout.m_maxVerticalChunks) {
            return side;
        }
        // Only exceeding the limit resets the count; the new pick is horizontal or None.
        BanVertical(ignore);
        vertical = 0;
    }
}

Chunk* Generator::GenerateLine(Chunk& firstChunk, int length, int id, float middleConnectionProbability,
                               float endConnectionProbability, float fullConnectionProb,
                               const Probability& prob, bool main) {
    Chunk* current = &firstChunk;
    int vertical = 0;
    // The first chunk counts towards the length, so a length of 4 adds three chunks, and a length
    // of 1 or less returns firstChunk without a draw.
    for (int j = 1; j < length; ++j) {
        const bool last = j == length - 1;
        // Occupied cells are ruled out here, so AddChunk does not overwrite a chunk.
        std::vector<Side> ignore = GetChunkSidesNear(*current);
        // The main line leaves the entrance sideways and reaches the exit sideways.
        if (main && (j == 1 || last)) {
            BanVertical(ignore);
        }
        const Side side = PickStep(prob, ignore, vertical);
        if (side == Side::None) {
            return current;
        }
        const IntVec2 cell = IntVec2{current->m_x, current->m_y} + SideUtils::SideToVector2Int(side);
        const ChunkType type = GetRandomChunkType(m_layout.m_chunkTypeProbabilities);
        Chunk& next = AddChunk(cell, id, type);
        // This link must exist before TryConnect runs: FindConnection then skips the previous
        // chunk, which gets neither a second link nor a draw.
        AddConnection(next, *current, id, engine::Random::value() < fullConnectionProb);
        TryConnect(next, last ? endConnectionProbability : middleConnectionProbability, id, main && last);
        current = &next;
    }
    return current;
}

void Generator::TryConnect(Chunk& chunk, float prob, int id, bool sideOnly) {
    for (Chunk* const near : FindChunksNear(chunk)) {
        if (near == &chunk) {
            continue;
        }
        const bool sameColumn = near->m_x == chunk.m_x;
        if (sideOnly && sameColumn) {
            continue;
        }
        // Adjacent chunks share a column only when one is above the other, so this turns down
        // vertical links to the entrance. Like the other skips, it comes before the draw and
        // leaves the stream untouched.
        if (near->m_chunkType == ChunkType::Entrance && m_startChunk != nullptr &&
            m_startChunk->m_x == chunk.m_x) {
            continue;
        }
        // m_endChunk is null while the main line grows, so this test takes effect for the
        // sub-lines.
        if (near->m_chunkType == ChunkType::Exit && m_endChunk != nullptr && m_endChunk->m_x == chunk.m_x) {
            continue;
        }
        if (FindConnection(chunk, *near) != nullptr) {
            continue;
        }
        if (engine::Random::value() < prob) {
            AddConnection(chunk, *near, id, false);
        }
    }
}

Connection* Generator::FindConnection(const Chunk& a, const Chunk& b) const {
    for (const auto& connection : m_connections) {
        if ((connection->m_a == &a && connection->m_b == &b) ||
            (connection->m_a == &b && connection->m_b == &a)) {
            return connection.get();
        }
    }
    return nullptr;
}

std::vector<Side> Generator::GetChunkSidesNear(const Chunk& current) const {
    std::vector<Side> sides;
    for (const Side side : SIDE_ORDER) {
        const IntVec2 cell = IntVec2{current.m_x, current.m_y} + SideUtils::SideToVector2Int(side);
        if (m_chunks.Get(cell) != nullptr) {
            sides.push_back(side);
        }
    }
    return sides;
}

// The order of the result decides which neighbour gets which draw in TryConnect.
std::vector<Chunk*> Generator::FindChunksNear(const Chunk& current) const {
    std::vector<Chunk*> chunks;
    for (const Side side : SIDE_ORDER) {
        const IntVec2 cell = IntVec2{current.m_x, current.m_y} + SideUtils::SideToVector2Int(side);
        if (Chunk* const near = m_chunks.Get(cell)) {
            chunks.push_back(near);
        }
    }
    return chunks;
}

ChunkType Generator::GetRandomChunkType(std::span<const ChunkTypeProbability> weights) {
    std::vector<float> values;
    values.reserve(weights.size());
    for (const ChunkTypeProbability& entry : weights) {
        values.push_back(entry.m_probability);
    }
    // The picked index refers to both lists, as values has one entry per weight. An empty list
    // still takes one draw.
    const int picked = ExtendedRandom::ModulatedRandom(values);
    return picked < 0 ? ChunkType::Normal : weights[static_cast<std::size_t>(picked)].m_chunkType;
}
