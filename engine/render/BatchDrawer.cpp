/*
 * Sends batches to SDL as indexed geometry calls. Without tinted copies, Draw passes a batch
 * straight to Submit. With them, DrawSoftware works on its own copy of the vertices and indices,
 * walks the triangles in order and splits the batch into stretches drawn from a tinted copy and
 * the triangles between them. Both ways end in Submit, which sets the blend mode and counts the
 * call in the stats.
 */
#include "engine/render/BatchDrawer.hpp"

#include "engine/render/RenderDevice.hpp"
#include "engine/render/SoftwareQuads.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/TintedCopies.hpp"

#include <SDL.h>

#include <cmath>
#include <cstddef>

namespace engine {

// Submit casts a pointer to a vertex's colour to SDL_Color, so equal size and the same place for
// alpha are checked here.
static_assert(sizeof(Color32) == sizeof(SDL_Color) && offsetof(Color32, a) == offsetof(SDL_Color, a),
              "vertex colours are handed to SDL as SDL_Color");

namespace {

constexpr Color32 OPAQUE_WHITE{255, 255, 255, 255};
// A tinted copy is made only for stretches that draw at least this share of the texture's pixels in a
// frame, so that drawing it fast wins back the work of making it within a few frames.
constexpr float COPY_PAYBACK_SHARE = 0.125f;

// One triangle of a batch: whether its corners share one colour, that colour and its area in pixels.
struct TriangleColour {
    bool uniform;
    Color32 color;
    float area;
};

TriangleColour ColourOf(std::span<const Vertex> vertices, const std::uint32_t* corners) {
    const Vertex& a = vertices[corners[0]];
    const Vertex& b = vertices[corners[1]];
    const Vertex& c = vertices[corners[2]];
    // Half the cross product of two edges; its sign depends on the winding, so it is dropped.
    // Corners (0, 0), (10, 0) and (10, 10) give 50.
    const float area = 0.5f * std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    return {a.color == b.color && a.color == c.color, a.color, area};
}

} // namespace

BatchDrawer::BatchDrawer(SDL_Renderer& renderer, bool software)
    : m_renderer(renderer), m_tintedCopies(software ? std::make_unique<TintedCopies>(renderer) : nullptr) {}

// Defined here, where TintedCopies is complete, because the unique_ptr must be able to delete it.
BatchDrawer::~BatchDrawer() = default;

bool BatchDrawer::Draw(const DrawBatch& batch, SDL_Texture* texture, FrameStats& stats) {
    if (m_tintedCopies) {
        return DrawSoftware(batch, texture, stats);
    }
    return Submit(texture, batch.blend, batch.vertices, batch.indices, false, stats);
}

bool BatchDrawer::DrawSoftware(const DrawBatch& batch, SDL_Texture* texture, FrameStats& stats) {
    m_vertices.assign(batch.vertices.begin(), batch.vertices.end());
    m_indices.assign(batch.indices.begin(), batch.indices.end());
    FitQuadsToSoftwareRenderer(m_vertices, m_indices);
    const std::span<const Vertex> vertices = m_vertices;
    const std::span<const std::uint32_t> indices = m_indices;
    if (texture == nullptr) {
        return Submit(nullptr, batch.blend, vertices, indices, false, stats);
    }
    const Texture& source = *batch.texture;
    // For a 256 x 256 texture the bar is 0.125 * 65536 = 8192 pixels, which a 128 x 64 quad just
    // reaches.
    const float worthwhile =
        COPY_PAYBACK_SHARE * static_cast<float>(source.width()) * static_cast<float>(source.height());
    bool ok = true;
    // `unsent` marks the first index not yet handed to SDL. With plain indices 0 to 11, a copied
    // stretch 12 to 17 and plain 18 to 23, the calls cover [0, 12), [12, 18) and [18, 24).
    std::size_t unsent = 0;
    std::size_t start = 0;
    while (start < indices.size()) {
        // The stretch of triangles from `start` that share the first one's uniform colour.
        const TriangleColour first = ColourOf(vertices, &indices[start]);
        float area = first.area;
        std::size_t end = start + 3;
        while (first.uniform && end < indices.size()) {
            const TriangleColour next = ColourOf(vertices, &indices[end]);
            if (!next.uniform || next.color != first.color) {
                break;
            }
            area += next.area;
            end += 3;
        }
        SDL_Texture* const copy = first.uniform && first.color != OPAQUE_WHITE && area >= worthwhile
                                      ? m_tintedCopies->Find(source, first.color)
                                      : nullptr;
        if (copy != nullptr) {
            // What lies before the stretch has to go first, or overlapping triangles would blend
            // in a different order.
            if (unsent < start) {
                ok = Submit(texture, batch.blend, vertices, indices.subspan(unsent, start - unsent), false,
                            stats) &&
                     ok;
            }
            // Drawn white because the copy already holds the colour, which would otherwise be
            // multiplied in twice. Submit stands left of `&&` so that an earlier failure does not
            // keep it from running.
            ok = Submit(copy, batch.blend, vertices, indices.subspan(start, end - start), true, stats) && ok;
            ++stats.tintedCopies;
            unsent = end;
        }
        start = end;
    }
    if (unsent < indices.size()) {
        ok = Submit(texture, batch.blend, vertices, indices.subspan(unsent), false, stats) && ok;
    }
    return ok;
}

bool BatchDrawer::Submit(SDL_Texture* texture, BlendMode blend, std::span<const Vertex> vertices,
                         std::span<const std::uint32_t> indices, bool white, FrameStats& stats) {
    const SDL_BlendMode mode = blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture, mode);
    } else {
        SDL_SetRenderDrawBlendMode(&m_renderer, mode);
    }
    const Vertex& first = vertices.front();
    // New elements are opaque white by Vertex's defaults and nothing else is written to them, so
    // growing is enough.
    if (white && m_whiteVertices.size() < vertices.size()) {
        m_whiteVertices.resize(vertices.size());
    }
    const Color32& colors = white ? m_whiteVertices.front().color : first.color;
    ++stats.batches;
    stats.triangles += static_cast<int>(indices.size() / 3);
    return SDL_RenderGeometryRaw(&m_renderer, texture, &first.x, sizeof(Vertex),
                                 reinterpret_cast<const SDL_Color*>(&colors), sizeof(Vertex), &first.u,
                                 sizeof(Vertex), static_cast<int>(vertices.size()), indices.data(),
                                 static_cast<int>(indices.size()), sizeof(std::uint32_t)) == 0;
}

void BatchDrawer::EndFrame() {
    if (m_tintedCopies) {
        m_tintedCopies->EndFrame();
    }
}

} // namespace engine
