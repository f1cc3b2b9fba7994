#pragma once

#include "engine/render/DrawList.hpp"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct FrameStats;
class TintedCopies;

// Hands a device's batches to its SDL renderer. On SDL's software renderer it first fits the quads to
// it (see `FitQuadsToSoftwareRenderer`), then draws every stretch of triangles that share one colour other
// than opaque white from a copy of the texture in that colour (see `TintedCopies`) whenever the stretch
// covers enough pixels for the copy to pay, since SDL copies an untinted picture several times faster.
class BatchDrawer {
public:
    BatchDrawer(SDL_Renderer& renderer, bool software);
    ~BatchDrawer();
    BatchDrawer(const BatchDrawer&) = delete;
    BatchDrawer& operator=(const BatchDrawer&) = delete;

    // `texture` is the renderer's upload of the batch's texture, none for plain colour. False when SDL
    // refused a call.
    bool Draw(const DrawBatch& batch, SDL_Texture* texture, FrameStats& stats);
    void EndFrame();

private:
    bool DrawSoftware(const DrawBatch& batch, SDL_Texture* texture, FrameStats& stats);
    // Draws `indices` of `vertices`, in opaque white instead of their own colours when `white` is set.
    bool Submit(SDL_Texture* texture, BlendMode blend, std::span<const Vertex> vertices,
                std::span<const std::uint32_t> indices, bool white, FrameStats& stats);

    SDL_Renderer& m_renderer;
    std::unique_ptr<TintedCopies> m_tintedCopies; // on the software renderer only
    // The batch's vertices and indices, fitted to the software renderer; reused.
    std::vector<Vertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    // Opaque white vertices whose colours stand in for a batch's own (SDL's software renderer reads
    // texture coordinates with the colours' stride, so the colours cannot be one shared value).
    std::vector<Vertex> m_whiteVertices;
};

} // namespace engine
