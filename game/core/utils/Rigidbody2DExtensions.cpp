/*
 * Changes one axis by reading the current velocity and writing the whole vector back with the
 * other component unchanged: SetVelocityX with 0 turns (3, 5) into (0, 5).
 */
#include "game/core/utils/Rigidbody2DExtensions.hpp"

#include "engine/physics/Rigidbody2D.hpp"

void Rigidbody2DExtensions::SetVelocityX(engine::Rigidbody2D& body, float x) {
    body.setVelocity({x, body.velocity().y});
}

void Rigidbody2DExtensions::SetVelocityY(engine::Rigidbody2D& body, float y) {
    body.setVelocity({body.velocity().x, y});
}

float Rigidbody2DExtensions::GetVelocityX(const engine::Rigidbody2D& body) {
    return body.velocity().x;
}

float Rigidbody2DExtensions::GetVelocityY(const engine::Rigidbody2D& body) {
    return body.velocity().y;
}
