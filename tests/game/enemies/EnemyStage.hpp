#pragma once
// A host on loopback with helpers for the enemy pieces: a weapon that counts its shots, plain
// networked bodies to be seen, hurt and pushed, walls, and a walking body for the behaviours.

#include "tests/support/HostStage.hpp"

#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/enemies/weapons/WeaponBase.hpp"
#include "game/world/health/Health.hpp"

inline constexpr int WALL_LAYER = 8;
inline constexpr int TARGET_LAYER = 9;
inline constexpr int ENEMY_TEST_LAYER = 11;

class CountingWeapon final : public WeaponBase {
public:
    int shots = 0;

protected:
    void ServerShot() override { ++shots; }
};

class EnemyStage : public HostStage {
public:
    EnemyStage() { StartHost(); }

    // A networked body of one unit on the target layer at `position`, resting in the air, with a
    // health of 5 when asked; spawned.
    engine::GameObject& Target(const char* name, engine::Vector2 position, bool withHealth = true) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.setLayer(TARGET_LAYER);
        object.transform().setPosition(position);
        object.AddComponent<engine::NetworkIdentity>();
        object.AddComponent<engine::Rigidbody2D>().setGravityScale(0.0f);
        object.AddComponent<engine::BoxCollider2D>().setSize({0.5f, 0.5f});
        if (withHealth) {
            object.AddComponent<Health>().m_maxValue = 5;
        }
        Spawn(object);
        return object;
    }

    // A static wall on the wall layer, `min` to `max`.
    static engine::GameObject& Wall(engine::Vector2 min, engine::Vector2 max) {
        engine::GameObject& wall = engine::GameObject::Create("Wall");
        wall.setLayer(WALL_LAYER);
        wall.transform().setPosition((min + max) * 0.5f);
        wall.AddComponent<engine::BoxCollider2D>().setSize(max - min);
        return wall;
    }

    // An inactive networked enemy body at `position`: a frictionless 0.8 by 0.5 box on its own
    // layer, falling, not turning. The test adds its pieces, activates it and spawns it.
    static engine::GameObject& Body(const char* name, engine::Vector2 position) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.SetActive(false);
        object.setLayer(ENEMY_TEST_LAYER);
        object.transform().setPosition(position);
        object.AddComponent<engine::NetworkIdentity>();
        auto& body = object.AddComponent<engine::Rigidbody2D>();
        body.setFreezeRotation(true);
        auto& box = object.AddComponent<engine::BoxCollider2D>();
        box.setSize({0.8f, 0.5f});
        box.setFriction(0.0f);
        return object;
    }

    void Activate(engine::GameObject& object) {
        object.SetActive(true);
        Spawn(object);
    }
};
