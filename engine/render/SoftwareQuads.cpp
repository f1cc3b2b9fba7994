#include "engine/render/SoftwareQuads.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool IsAxisAligned(const Vertex& from, const Vertex& to) {
    return from.x == to.x || from.y == to.y;
}

// Down to the pixel edge at or before it, where SDL's own cut puts the rectangle's top-left corner.
void SnapToPixelEdge(Vertex& corner) {
    corner.x = std::floor(corner.x);
    corner.y = std::floor(corner.y);
}

} // namespace

void FitQuadsToSoftwareRenderer(std::span<Vertex> vertices, std::span<std::uint32_t> indices) {
    std::size_t i = 0;
    while (i + 6 <= indices.size()) {
        const std::uint32_t a = indices[i];
        const std::uint32_t b = indices[i + 1];
        const std::uint32_t c = indices[i + 2];
        const std::uint32_t d = indices[i + 5];
        if (indices[i + 3] != a || indices[i + 4] != c) {
            i += 3;
            continue;
        }
        Vertex& va = vertices[a];
        Vertex& vb = vertices[b];
        Vertex& vc = vertices[c];
        Vertex& vd = vertices[d];
        const bool rectangle =
            IsAxisAligned(va, vb) && IsAxisAligned(vb, vc) && IsAxisAligned(vc, vd) && IsAxisAligned(vd, va);
        // A picture turned by a quarter (its u runs along the screen's y): SDL would copy it unturned,
        // so one corner moves by a hundredth of a pixel and the quad is drawn as the two triangles it is.
        const bool quarterTurned = va.x == vb.x ? va.u != vb.u : va.v != vb.v;
        if (rectangle && quarterTurned) {
            vd.x += 0.01f;
        } else if (rectangle) {
            for (Vertex* corner : {&va, &vb, &vc, &vd}) {
                SnapToPixelEdge(*corner);
            }
            if ((vc.x - va.x) * (vc.y - va.y) < 0.0f) {
                const std::uint32_t repaired[6] = {b, c, d, b, d, a};
                std::ranges::copy(repaired, indices.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
        i += 6;
    }
}

} // namespace engine
