/*
 * Works out an attachment's four corners in bone space at construction, and later takes the
 * texture rectangle that marks it as drawable.
 */
#include "engine/skeleton/RegionAttachment.hpp"

#include "engine/core/Affine2D.hpp"

namespace engine {

RegionAttachment::RegionAttachment(std::string name, std::string imageName, RegionPlacement placement,
                                   Color color)
    : m_name(std::move(name)), m_imageName(std::move(imageName)), m_placement(placement), m_color(color) {
    const Affine2D local = Affine2D::TRS(placement.offset, placement.rotation, placement.scale);
    const Vector2 half = placement.size * 0.5f;
    // Corners start around the origin with y up: a size of (4, 2) puts the top-left at (-2, 1)
    // before scale, turn and offset apply.
    m_corners = {local.Apply({-half.x, half.y}), local.Apply({half.x, half.y}),
                 local.Apply({half.x, -half.y}), local.Apply({-half.x, -half.y})};
}

void RegionAttachment::SetRegion(float u0, float v0, float u1, float v1) {
    m_u0 = u0;
    m_v0 = v0;
    m_u1 = u1;
    m_v1 = v1;
    m_hasRegion = true;
}

} // namespace engine
