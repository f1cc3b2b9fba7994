#pragma once
// Which pairs of physics layers collide. Every pair does until told otherwise. As Box2D's contact
// filter it keeps contacts from forming between colliders whose layers ignore each other, triggers
// included.

#include <box2d/b2_world_callbacks.h>

#include <array>
#include <cstdint>

namespace engine {

class LayerCollisionMatrix final : public b2ContactFilter {
public:
    LayerCollisionMatrix();

    // Layers outside 0..31 never collide.
    bool Collides(int layer1, int layer2) const;
    void SetIgnored(int layer1, int layer2, bool ignore);

    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;

private:
    // Bit j of entry i: layer i collides with layer j (kept symmetric).
    std::array<std::uint32_t, 32> m_collides;
};

} // namespace engine
