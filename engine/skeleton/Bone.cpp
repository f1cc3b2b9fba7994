/*
 * Blends local poses and chains them into skeleton space.
 */
#include "engine/skeleton/Bone.hpp"

#include "engine/core/Mathf.hpp"

namespace engine {

BonePose BonePose::Lerp(const BonePose& from, const BonePose& to, float t) {
    return {Mathf::LerpUnclamped(from.x, to.x, t), Mathf::LerpUnclamped(from.y, to.y, t),
            from.rotation + Mathf::DeltaAngle(from.rotation, to.rotation) * t,
            Mathf::LerpUnclamped(from.scaleX, to.scaleX, t), Mathf::LerpUnclamped(from.scaleY, to.scaleY, t)};
}

// The parent's transform must already be up to date.
void Bone::UpdateWorldTransform(const Affine2D& parentWorld) {
    m_world = parentWorld *
              Affine2D::TRS({m_local.x, m_local.y}, m_local.rotation, {m_local.scaleX, m_local.scaleY});
}

} // namespace engine
