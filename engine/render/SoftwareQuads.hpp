#pragma once

#include "engine/render/DrawList.hpp"

#include <cstdint>
#include <span>

namespace engine {

// SDL's software renderer draws two triangles that form an axis-aligned rectangle as one rectangle copy,
// and gets it wrong for a mirrored image (a flipped sprite, a negative scale, a turned camera) unless the
// diagonal the two triangles share runs from the top-left to the bottom-right corner. This re-pairs such
// quads (indices a b c a c d whose shared diagonal a-c is the other one) as b c d b d a: same corners, same
// picture, other diagonal. Other triangles are left as they are.
void PairQuadsOnMainDiagonal(std::span<const Vertex> vertices, std::span<std::uint32_t> indices);

} // namespace engine
