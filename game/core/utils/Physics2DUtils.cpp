#include "game/core/utils/Physics2DUtils.hpp"

#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

void Physics2DUtils::ExplosionForce(engine::Vector3 position, float repulsionForce, float repulsionRadius,
                                    int repulsionMask) {
    // The strength divides by the radius; a radius of zero would feed NaN into the simulation.
    if (!(repulsionRadius > 0.0f)) {
        return;
    }
    for (const engine::Ref<engine::Collider2D>& collider :
         engine::Physics2D::OverlapCircleAll(position, repulsionRadius, repulsionMask)) {
        engine::Rigidbody2D* const body = collider ? collider->attachedRigidbody() : nullptr;
        if (body == nullptr) {
            continue;
        }
        const engine::Vector3 offset = collider->transform().position() - position;
        // Vector3::normalized gives zero at distances of 0.00001 and below.
        const engine::Vector3 direction = offset.normalized();
        const float strength = (1.0f - offset.magnitude() / repulsionRadius) * repulsionForce;
        body->AddForce(engine::Vector2(direction * strength), engine::ForceMode2D::Impulse);
    }
}
