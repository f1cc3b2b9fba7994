#include "game/world/mechanisms/Exit.hpp"

#include "game/core/bus/Messenger.hpp"
#include "game/core/utils/CreateSpriteObject.hpp"
#include "game/world/mechanisms/LevelEvents.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/net/NetworkIdentity.hpp"
#include "engine/net/NetworkServer.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace {

// The object stands at the centre of its cell: the door rises from the cell's floor, one unit wide
// and two tall.
constexpr float CELL_FLOOR = -0.5f;
constexpr engine::Vector2 DOOR_SIZE{1.0f, 2.0f};
constexpr engine::Vector2 TRIGGER_SIZE{0.7f, 1.5f};
// Before the level's tiles, behind the character.
constexpr int SORTING_ORDER = 5;
constexpr std::string_view PLAYER_TAG = "Player";

} // namespace

void Exit::RegisterTemplate() {
    engine::Resources::RegisterTemplate(std::string(TEMPLATE_NAME), [](engine::GameObject& root) {
        root.setTag(std::string(TAG));
        root.AddComponent<engine::NetworkIdentity>();
        auto& body = root.AddComponent<engine::Rigidbody2D>();
        body.setGravityScale(0.0f);
        body.setFreezeRotation(true);
        auto& trigger = root.AddComponent<engine::BoxCollider2D>();
        trigger.setIsTrigger(true);
        trigger.setSize(TRIGGER_SIZE);
        trigger.setOffset({0.0f, CELL_FLOOR + TRIGGER_SIZE.y * 0.5f});
        root.AddComponent<Exit>();
        engine::GameObject& door = CreateSpriteObject("Door", "world/exit", {0.0f, CELL_FLOOR}, DOOR_SIZE,
                                                      engine::Color::white(), SORTING_ORDER, {0.5f, 0.0f});
        door.transform().SetParent(&root.transform(), false);
    });
}

void Exit::OnTriggerEnter2D(engine::Collider2D& other) {
    // Players only: an item thrown through the door, or the ground around it, is no way out.
    if (engine::NetworkServer::active() && other.gameObject().tag() == PLAYER_TAG) {
        LevelEvents::Record("exit", *this, {{"netId", netId()}});
        Messenger::Invoke(Events::ServerOnLevelEnded);
    }
}
