#include "game/player/PlayerTemplate.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/net/NetworkIdentity.hpp"
#include "engine/net/NetworkTransform.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/player/Controller2D.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerBodyFollower.hpp"
#include "game/player/PlayerControlsDriver.hpp"

#include <string>

namespace {

// The body's box, world units; the placeholder sprite has the same size.
constexpr engine::Vector2 BODY_SIZE{0.8f, 1.3f};
// Gravity times this pulls the player: with the jump speeds below, a held jump rises about 3.5
// tiles and a tapped one about 2.
constexpr float GRAVITY_SCALE = 5.8f;
constexpr int PLAYER_SORTING_ORDER = 10;

void AddPlaceholderSprite(engine::GameObject& root) {
    engine::GameObject& sprite = engine::GameObject::Create("Sprite", &root.transform());
    auto& renderer = sprite.AddComponent<engine::SpriteRenderer>();
    renderer.setSortingOrder(PLAYER_SORTING_ORDER);
    renderer.setSprite(engine::Sprite::Load("player_placeholder/body"));
}

void TunePlayer(Kelp::Player& player) {
    player.m_wallJumpClimb = {7.5f, 17.0f};
    player.m_wallJumpOff = {8.5f, 8.0f};
    player.m_wallLeap = {16.0f, 18.0f};
}

} // namespace

void RegisterPlayerTemplate() {
    engine::LayerMask::SetLayerName(GROUND_LAYER, "Ground");
    engine::LayerMask::SetLayerName(PLAYER_LAYER, "Player");
    engine::Resources::RegisterTemplate(std::string(PLAYER_TEMPLATE), BuildPlayer);
}

void BuildPlayer(engine::GameObject& root) {
    root.setLayer(PLAYER_LAYER);
    root.setTag("Player");
    engine::Physics2D::IgnoreLayerCollision(PLAYER_LAYER, PLAYER_LAYER);

    root.AddComponent<engine::NetworkIdentity>();
    auto& body = root.AddComponent<engine::Rigidbody2D>();
    body.setGravityScale(GRAVITY_SCALE);
    body.setFreezeRotation(true);
    body.setInterpolation(engine::RigidbodyInterpolation2D::Interpolate);
    auto& box = root.AddComponent<engine::BoxCollider2D>();
    box.setSize(BODY_SIZE);
    // The movement sets the speed along floors and walls itself; friction would only eat into it.
    box.setFriction(0.0f);
    auto& sync = root.AddComponent<engine::NetworkTransform>();
    sync.m_syncDirection = engine::SyncDirection::ClientToServer;
    root.AddComponent<PlayerBodyFollower>();

    // The sensor probes before the movement reads its flags in the same physics step.
    auto& controller = root.AddComponent<Controller2D>();
    controller.m_collisionMask = 1 << GROUND_LAYER;
    TunePlayer(root.AddComponent<Kelp::Player>());
    root.AddComponent<PlayerControlsDriver>();
    AddPlaceholderSprite(root);
}
