#pragma once

#include "engine/core/Affine2D.hpp"
#include "engine/core/Color.hpp"
#include "engine/render/Bounds2D.hpp"
#include "engine/render/DrawList.hpp"

namespace engine {

class Skeleton;

// The geometry of a posed skeleton: one textured quad per slot whose attachment has a region, in draw
// order, taken by a transform from skeleton space into the draw list's space and tinted by the slot's,
// the attachment's, the skeleton's and the caller's colours. Shared by the world renderer and anything
// else that shows a skeleton (a preview in a window).
class SkeletonQuads {
public:
    static std::size_t Count(const Skeleton& skeleton);
    // Adds the quads as one command on the skeleton's atlas texture; nothing when there are none.
    static void Append(const Skeleton& skeleton, DrawList& drawList, SortKey key, const Affine2D& transform,
                       Color tint);
    // The box around the quads after `transform`; empty when there are none.
    static Bounds2D Bounds(const Skeleton& skeleton, const Affine2D& transform);
};

} // namespace engine
