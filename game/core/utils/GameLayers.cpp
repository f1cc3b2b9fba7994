/*
 * Registers the layer names and switches off collisions between chosen pairs of layers.
 */
#include "game/core/utils/GameLayers.hpp"

#include "engine/physics/LayerMask.hpp"
#include "engine/physics/Physics2D.hpp"

void NameGameLayers() {
    engine::LayerMask::SetLayerName(GROUND_LAYER, "Ground");
    engine::LayerMask::SetLayerName(PLAYER_LAYER, "Player");
    engine::LayerMask::SetLayerName(ITEM_LAYER, "Item");
    engine::LayerMask::SetLayerName(ENEMY_LAYER, "Enemy");
    // Only these three pairs are changed here; others, such as Player with Enemy, keep the setting
    // they had.
    engine::Physics2D::IgnoreLayerCollision(PLAYER_LAYER, PLAYER_LAYER);
    engine::Physics2D::IgnoreLayerCollision(PLAYER_LAYER, ITEM_LAYER);
    engine::Physics2D::IgnoreLayerCollision(ENEMY_LAYER, ENEMY_LAYER);
}
