/*
 * Keeps which layers collide as 32 rows of 32 bits and answers Box2D when it asks whether two
 * fixtures may touch. SetIgnored writes both mirrored bits of a pair, so Collides can read a
 * single row. ShouldCollide goes from fixtures to colliders to their objects' current layers, and
 * rejects a pair when either fixture has no collider.
 */
#include "engine/physics/LayerCollisionMatrix.hpp"

#include "engine/physics/Box2DBridge.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/LayerMask.hpp"

namespace engine {

namespace {
bool IsLayer(int layer) {
    return layer >= 0 && layer < LayerMask::LAYER_COUNT;
}
} // namespace

LayerCollisionMatrix::LayerCollisionMatrix() {
    m_collides.fill(~std::uint32_t{0});
}

bool LayerCollisionMatrix::Collides(int layer1, int layer2) const {
    if (!IsLayer(layer1) || !IsLayer(layer2)) {
        return false;
    }
    return (m_collides[static_cast<std::size_t>(layer1)] & (std::uint32_t{1} << layer2)) != 0;
}

void LayerCollisionMatrix::SetIgnored(int layer1, int layer2, bool ignore) {
    if (!IsLayer(layer1) || !IsLayer(layer2)) {
        return;
    }
    auto& row1 = m_collides[static_cast<std::size_t>(layer1)];
    auto& row2 = m_collides[static_cast<std::size_t>(layer2)];
    // Ignoring layers 3 and 5 clears bit 5 in row 3 and bit 3 in row 5. With equal layers both
    // references name one row, and the same bit is written twice.
    const std::uint32_t bit1 = std::uint32_t{1} << layer1;
    const std::uint32_t bit2 = std::uint32_t{1} << layer2;
    if (ignore) {
        row1 &= ~bit2;
        row2 &= ~bit1;
    } else {
        row1 |= bit2;
        row2 |= bit1;
    }
}

bool LayerCollisionMatrix::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    const Collider2D* a = ColliderOf(*fixtureA);
    const Collider2D* b = ColliderOf(*fixtureB);
    if (a == nullptr || b == nullptr) {
        return false;
    }
    return Collides(a->gameObject().layer(), b->gameObject().layer());
}

} // namespace engine
