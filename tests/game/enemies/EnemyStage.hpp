#pragma once
// A host on loopback with helpers for the pieces bombs and mines are made of: a weapon that counts
// its shots, plain networked bodies to be seen, hurt and pushed, and a wall.

#include "tests/support/HostStage.hpp"

#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/enemies/weapons/WeaponBase.hpp"
#include "game/world/health/Health.hpp"

inline constexpr int WALL_LAYER = 8;
inline constexpr int TARGET_LAYER = 9;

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
};
