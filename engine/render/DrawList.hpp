#pragma once

#include "engine/core/Affine2D.hpp"
#include "engine/render/Color32.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace engine {

class Texture;

// One corner of a triangle: position (in the space of the draw list, world units for scene renderers),
// colour that multiplies the texture, and texture coordinates in [0, 1] with v down the image.
struct Vertex {
    float x = 0.0f;
    float y = 0.0f;
    Color32 color{255, 255, 255, 255};
    float u = 0.0f;
    float v = 0.0f;
};

enum class BlendMode : std::uint8_t { Alpha, Additive };

// Where a command falls in the drawing order: sorting layer first (its index in the layer list), then the
// order within the layer, lower values further back; then distance along the view (the object's z),
// farther first.
struct SortKey {
    int layer = 0;
    int order = 0;
    float distance = 0.0f;

    friend constexpr bool operator==(const SortKey&, const SortKey&) = default;
    // Whether `lhs` is drawn before `rhs`.
    friend constexpr bool operator<(const SortKey& lhs, const SortKey& rhs) {
        if (lhs.layer != rhs.layer) {
            return lhs.layer < rhs.layer;
        }
        if (lhs.order != rhs.order) {
            return lhs.order < rhs.order;
        }
        return lhs.distance > rhs.distance;
    }
};

// Triangles that go to the device in one call: one texture (none for plain colour) and one blend mode.
struct DrawBatch {
    const Texture* texture = nullptr;
    BlendMode blend = BlendMode::Alpha;
    std::span<const Vertex> vertices;
    std::span<const std::uint32_t> indices;
};

// The triangles of one frame, collected from every renderer in any order and drawn sorted. Each
// command is a run of indexed triangles with one sort key, texture and blend mode. Drawing sorts the
// commands by key, then by blend mode and texture, keeping submission order among equals, and merges
// neighbours that share texture and blend mode into one batch, so a phone gets a few large calls
// instead of one per sprite.
class DrawList {
public:
    // Room for one command, to be filled before the next call to the list. Indices count from the
    // command's own first vertex and must stay below `vertexCount`.
    struct Triangles {
        std::span<Vertex> vertices;
        std::span<std::uint32_t> indices;
    };

    Triangles Allocate(SortKey key, const Texture* texture, BlendMode blend, std::size_t vertexCount,
                       std::size_t indexCount);
    // Room for `quadCount` quads whose triangles are already indexed: fill four corners per quad, in
    // order around it.
    std::span<Vertex> AllocateQuads(SortKey key, const Texture* texture, BlendMode blend,
                                    std::size_t quadCount);
    void Append(SortKey key, const Texture* texture, BlendMode blend, std::span<const Vertex> vertices,
                std::span<const std::uint32_t> indices);
    // Two triangles over four corners given in order around the quad.
    void AppendQuad(SortKey key, const Texture* texture, BlendMode blend,
                    const std::array<Vertex, 4>& corners);

    void Clear();
    bool empty() const { return m_commands.empty(); }
    std::size_t commandCount() const { return m_commands.size(); }

    // Visits the batches in drawing order with `transform` applied to every position. A batch is valid
    // only during its visit.
    void ForEachBatch(const Affine2D& transform, const std::function<void(const DrawBatch&)>& visit) const;

private:
    struct Command {
        SortKey key;
        BlendMode blend;
        const Texture* texture;
        std::uint64_t textureId;
        std::uint32_t firstVertex;
        std::uint32_t vertexCount;
        std::uint32_t firstIndex;
        std::uint32_t indexCount;
    };

    void SortCommands() const;

    std::vector<Command> m_commands;
    std::vector<Vertex> m_vertices;
    std::vector<std::uint32_t> m_indices;

    // Reused between frames so drawing does not allocate once the sizes settle.
    mutable std::vector<std::uint32_t> m_order;
    mutable std::vector<Vertex> m_batchVertices;
    mutable std::vector<std::uint32_t> m_batchIndices;
};

} // namespace engine
