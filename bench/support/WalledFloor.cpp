/*
 * Builds a room from three box colliders on the ground layer, whose inner faces enclose x from 0
 * to `width` above y = 0, and puts a players' start inside it.
 */
#include "bench/support/WalledFloor.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/net/NetworkStartPosition.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "game/core/utils/GameLayers.hpp"

namespace bench {
namespace {

void Wall(engine::Vector2 centre, engine::Vector2 size) {
    engine::GameObject& wall = engine::GameObject::Create("Wall");
    wall.setLayer(GROUND_LAYER);
    wall.transform().setPosition(centre);
    wall.AddComponent<engine::BoxCollider2D>().setSize(size);
}

} // namespace

void BuildWalledFloor(float width) {
    Wall({width * 0.5f, -0.5f}, {width, 1.0f});
    // Centre -0.5 with a width of 1 puts the inner face at x = 0.
    Wall({-0.5f, 10.0f}, {1.0f, 20.0f});
    Wall({width + 0.5f, 10.0f}, {1.0f, 20.0f});
    engine::GameObject& start = engine::GameObject::Create("Player Start");
    start.transform().setPosition({2.5f, 0.7f});
    start.AddComponent<engine::NetworkStartPosition>();
}

} // namespace bench
