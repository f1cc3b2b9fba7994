#pragma once

#include "engine/render/DrawList.hpp"

#include <cstdint>
#include <span>

namespace engine {

// SDL's software renderer draws two triangles that form an axis-aligned rectangle (indices a b c a c d)
// as one rectangle copy, which has two faults this mends in every such quad:
// - it cuts the rectangle's position and its size to whole pixels each on its own, so two tiles whose
//   shared edge falls between pixels can leave a pixel-wide gap between them, one that comes and goes
//   as the camera moves: the corners are first moved down to whole pixels, so a shared edge lands on
//   the same pixel edge for both sides (and a rectangle's top-left corner where SDL would put it);
// - it gets a mirrored image (a flipped sprite, a negative scale, a turned camera) wrong unless the
//   diagonal the two triangles share runs from the top-left to the bottom-right corner: such quads are
//   re-paired as b c d b d a, same corners, same picture.
// Other triangles are left as they are.
void FitQuadsToSoftwareRenderer(std::span<Vertex> vertices, std::span<std::uint32_t> indices);

} // namespace engine
