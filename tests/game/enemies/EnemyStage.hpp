#pragma once
// A host on loopback with helpers for the enemy pieces: a weapon that counts its shots, plain
// networked bodies to be seen, hurt and pushed, walls, and a walking body for the behaviours.

#include "tests/support/HostStage.hpp"

#include "game/enemies/checkers/ForwardChecker.hpp"
#include "game/enemies/checkers/HorizontalChecker.hpp"
#include "game/enemies/detectors/CircleDetector.hpp"
#include "game/enemies/movements/BasicMovement.hpp"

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

    // A walking enemy body at `position` without its behaviour: a movement of `speed` that eases in
    // within a few steps, a wall sensor reaching 0.3 ahead of its front, a ground sensor reaching
    // 0.15 under its feet whose outer rays are 0.8 apart, an eye of radius 3 on the target layer passing every
    // step, and a counting weapon.
    static engine::GameObject& Walker(const char* name, engine::Vector2 position, float speed) {
        engine::GameObject& object = Body(name, position);
        auto& movement = object.AddComponent<BasicMovement>();
        movement.m_speed = speed;
        movement.m_accelerationTime = 0.02f;
        auto& wall = object.AddComponent<ForwardChecker>();
        wall.m_offset = {0.4f, 0.0f};
        wall.m_rayLength = 0.3f;
        wall.m_collisionMask = 1 << WALL_LAYER;
        auto& ground = object.AddComponent<HorizontalChecker>();
        ground.m_offset = {0.0f, -0.15f};
        ground.m_rayLength = 0.3f;
        ground.m_horizontalSeparation = 0.8f;
        ground.m_collisionMask = 1 << WALL_LAYER;
        auto& eye = object.AddComponent<CircleDetector>();
        eye.m_radius = 3.0f;
        eye.m_targetMask = 1 << TARGET_LAYER;
        eye.m_tickRate = 1;
        object.AddComponent<CountingWeapon>();
        return object;
    }

    void Activate(engine::GameObject& object) {
        object.SetActive(true);
        Spawn(object);
    }
};
