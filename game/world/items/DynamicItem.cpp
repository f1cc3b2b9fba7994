/*
 * Gives the body the passed velocity after `Put` has restored its simulation.
 */
#include "game/world/items/DynamicItem.hpp"

#include "engine/physics/Rigidbody2D.hpp"

void DynamicItem::OnPut(engine::Vector2 velocity) {
    if (engine::Rigidbody2D* const body = Rb2D()) {
        body->setVelocity(velocity);
    }
}
