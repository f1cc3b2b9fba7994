#include "engine/skeleton/Bone.hpp"

namespace engine {

void Bone::UpdateWorldTransform(const Affine2D& parentWorld) {
    m_world = parentWorld *
              Affine2D::TRS({m_local.x, m_local.y}, m_local.rotation, {m_local.scaleX, m_local.scaleY});
}

} // namespace engine
