/*
 * Tests a cone in three steps, cheapest rejection first: a collider in range, its angle, then a
 * ray.
 */
#include "game/core/utils/Ray2DUtils.hpp"

#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics2D.hpp"

bool Ray2DUtils::ConeRaycast(engine::Vector2 origin, engine::Vector2 direction, float angle, float distance,
                             int layerMask) {
    // One collider is examined; if it fails the angle test, no other is tried.
    const engine::Ref<engine::Collider2D> target =
        engine::Physics2D::OverlapCircle(origin, distance, layerMask);
    if (!target) {
        return false;
    }
    const engine::Vector2 to = engine::Vector2(target->transform().position()) - origin;
    // An angle of 90 accepts less than 45 degrees to either side.
    if (!(engine::Vector2::Angle(direction, to) < angle / 2.0f)) {
        return false;
    }
    return static_cast<bool>(engine::Physics2D::Raycast(origin, to, distance, layerMask));
}
