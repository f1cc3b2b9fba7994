/*
 * Collects triangles into shared vertex and index arrays, with a command for each run recording
 * where its part lies. Append, AppendQuad and AllocateQuads reserve room through Allocate and then
 * fill it. ForEachBatch sorts a list of command numbers, leaving the commands in place, and
 * gathers neighbours with equal texture and blend mode into reused buffers for the visitor.
 */
#include "engine/render/DrawList.hpp"

#include "engine/core/Assert.hpp"
#include "engine/render/Texture.hpp"

#include <algorithm>
#include <numeric>

namespace engine {

DrawList::Triangles DrawList::Allocate(SortKey key, const Texture* texture, BlendMode blend,
                                       std::size_t vertexCount, std::size_t indexCount) {
    const auto firstVertex = m_vertices.size();
    const auto firstIndex = m_indices.size();
    m_commands.push_back({key, blend, texture, texture != nullptr ? texture->id() : 0,
                          static_cast<std::uint32_t>(firstVertex), static_cast<std::uint32_t>(vertexCount),
                          static_cast<std::uint32_t>(firstIndex), static_cast<std::uint32_t>(indexCount)});
    // Growing may move the arrays and leave spans from an earlier call dangling, which is why a
    // command must be filled before the next one is allocated.
    m_vertices.resize(firstVertex + vertexCount);
    m_indices.resize(firstIndex + indexCount);
    return {std::span(m_vertices).subspan(firstVertex, vertexCount),
            std::span(m_indices).subspan(firstIndex, indexCount)};
}

void DrawList::Append(SortKey key, const Texture* texture, BlendMode blend, std::span<const Vertex> vertices,
                      std::span<const std::uint32_t> indices) {
    ZET_ASSERT(std::ranges::all_of(indices, [&](std::uint32_t index) { return index < vertices.size(); }),
               "DrawList::Append: every index must name one of the command's own vertices");
    const Triangles room = Allocate(key, texture, blend, vertices.size(), indices.size());
    std::ranges::copy(vertices, room.vertices.begin());
    std::ranges::copy(indices, room.indices.begin());
}

std::span<Vertex> DrawList::AllocateQuads(SortKey key, const Texture* texture, BlendMode blend,
                                          std::size_t quadCount) {
    const Triangles room = Allocate(key, texture, blend, quadCount * 4, quadCount * 6);
    for (std::size_t quad = 0; quad < quadCount; ++quad) {
        // Indices count from the command's first vertex, not the list's. Quad 1 has base 4 and
        // gets 4, 5, 6 and 4, 6, 7: two triangles sharing the diagonal from its first corner to
        // its third.
        const auto base = static_cast<std::uint32_t>(quad * 4);
        const std::array<std::uint32_t, 6> indices{base, base + 1, base + 2, base, base + 2, base + 3};
        std::ranges::copy(indices, room.indices.begin() + static_cast<std::ptrdiff_t>(quad * 6));
    }
    return room.vertices;
}

void DrawList::AppendQuad(SortKey key, const Texture* texture, BlendMode blend,
                          const std::array<Vertex, 4>& corners) {
    std::ranges::copy(corners, AllocateQuads(key, texture, blend, 1).begin());
}

void DrawList::Clear() {
    m_commands.clear();
    m_vertices.clear();
    m_indices.clear();
}

void DrawList::SortCommands() const {
    m_order.resize(m_commands.size());
    std::iota(m_order.begin(), m_order.end(), 0u);
    // Blend mode and texture only break ties between equal keys, so grouping by them cannot
    // reorder commands whose keys differ.
    std::ranges::stable_sort(m_order, [this](std::uint32_t lhs, std::uint32_t rhs) {
        const Command& left = m_commands[lhs];
        const Command& right = m_commands[rhs];
        if (left.key != right.key) {
            return left.key < right.key;
        }
        if (left.blend != right.blend) {
            return left.blend < right.blend;
        }
        return left.textureId < right.textureId;
    });
}

// The visitor must not start another ForEachBatch on this list: its spans point into the shared
// buffers, which that call would overwrite.
void DrawList::ForEachBatch(const Affine2D& transform,
                            const std::function<void(const DrawBatch&)>& visit) const {
    SortCommands();
    const std::vector<std::uint32_t>& order = m_order;
    std::size_t runStart = 0;
    while (runStart < order.size()) {
        const Command& first = m_commands[order[runStart]];
        m_batchVertices.clear();
        m_batchIndices.clear();
        std::size_t runEnd = runStart;
        for (; runEnd < order.size(); ++runEnd) {
            const Command& command = m_commands[order[runEnd]];
            // Keys are not compared, so commands from different layers still merge when nothing
            // with another texture or blend mode sorts between them. With one blend mode, textures
            // A, A, B, A give three batches.
            if (command.textureId != first.textureId || command.blend != first.blend) {
                break;
            }
            const auto base = static_cast<std::uint32_t>(m_batchVertices.size());
            for (std::uint32_t i = 0; i < command.vertexCount; ++i) {
                Vertex vertex = m_vertices[command.firstVertex + i];
                const Vector2 position = transform.Apply({vertex.x, vertex.y});
                vertex.x = position.x;
                vertex.y = position.y;
                m_batchVertices.push_back(vertex);
            }
            // A command's own indices start at 0, so after a first quad of four vertices the next
            // quad's index 2 becomes 6.
            for (std::uint32_t i = 0; i < command.indexCount; ++i) {
                m_batchIndices.push_back(base + m_indices[command.firstIndex + i]);
            }
        }
        // A run without indices, such as one of zero quads, makes no call.
        if (!m_batchIndices.empty()) {
            visit({first.texture, first.blend, m_batchVertices, m_batchIndices});
        }
        runStart = runEnd;
    }
}

} // namespace engine
