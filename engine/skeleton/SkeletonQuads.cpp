/*
 * Turns a posed skeleton into textured quads, or into the box around them. `Append` and `Bounds`
 * walk the slots through `ForEachDrawn`, and `Count` uses the same `DrawnAttachment` test, so the
 * space reserved matches the vertices written. Bone transforms are read as they stand; bringing
 * them up to date is left to the caller.
 */
#include "engine/skeleton/SkeletonQuads.hpp"

#include "engine/render/Texture.hpp"
#include "engine/skeleton/Skeleton.hpp"

#include <algorithm>

namespace engine {

namespace {

// Null for a slot that shows nothing and for an attachment without a region, so callers need a
// single test.
const RegionAttachment* DrawnAttachment(const Slot& slot) {
    const RegionAttachment* attachment = slot.attachment().get();
    return attachment != nullptr && attachment->hasRegion() ? attachment : nullptr;
}

// Calls `visit` with each drawn slot's attachment and its transform from bone space.
template <class Visit> void ForEachDrawn(const Skeleton& skeleton, const Affine2D& transform, Visit&& visit) {
    const std::vector<Bone>& bones = skeleton.bones();
    for (const Slot& slot : skeleton.slots()) {
        if (const RegionAttachment* attachment = DrawnAttachment(slot)) {
            // The bone's world transform acts first, taking corners from bone to skeleton space,
            // and `transform` then takes them to the target.
            visit(slot, *attachment, transform * bones[static_cast<std::size_t>(slot.data().bone)].world());
        }
    }
}

} // namespace

std::size_t SkeletonQuads::Count(const Skeleton& skeleton) {
    return static_cast<std::size_t>(std::ranges::count_if(
        skeleton.slots(), [](const Slot& slot) { return DrawnAttachment(slot) != nullptr; }));
}

void SkeletonQuads::Append(const Skeleton& skeleton, DrawList& drawList, SortKey key,
                           const Affine2D& transform, Color tint) {
    const std::size_t count = Count(skeleton);
    // Returning before `AllocateQuads` keeps an empty command out of the draw list.
    if (count == 0 || !skeleton.data().atlas()) {
        return;
    }
    const std::span<Vertex> vertices =
        drawList.AllocateQuads(key, skeleton.data().atlas().get(), BlendMode::Alpha, count);
    const Color skeletonTint = tint * skeleton.color();
    // Runs on across slots, four vertices to each: with two drawn slots it ends at 8.
    std::size_t next = 0;
    ForEachDrawn(skeleton, transform,
                 [&](const Slot& slot, const RegionAttachment& attachment, const Affine2D& toTarget) {
                     const Color32 color = Color32::From(skeletonTint * slot.color() * attachment.color());
                     const auto& corners = attachment.corners();
                     // Together with `vs` this goes round the region as (u0,v0), (u1,v0), (u1,v1),
                     // (u0,v1), and `corners()` must follow the same order or the image would be
                     // twisted.
                     const float us[4] = {attachment.u0(), attachment.u1(), attachment.u1(), attachment.u0()};
                     const float vs[4] = {attachment.v0(), attachment.v0(), attachment.v1(), attachment.v1()};
                     for (std::size_t corner = 0; corner < 4; ++corner) {
                         const Vector2 position = toTarget.Apply(corners[corner]);
                         vertices[next++] = Vertex{position.x, position.y, color, us[corner], vs[corner]};
                     }
                 });
}

Bounds2D SkeletonQuads::Bounds(const Skeleton& skeleton, const Affine2D& transform) {
    Bounds2D bounds;
    ForEachDrawn(skeleton, transform,
                 [&](const Slot&, const RegionAttachment& attachment, const Affine2D& toTarget) {
                     // Each corner is transformed before it is added, so the box fits a rotated
                     // quad.
                     for (const Vector2 corner : attachment.corners()) {
                         bounds.Encapsulate(toTarget.Apply(corner));
                     }
                 });
    return bounds;
}

} // namespace engine
