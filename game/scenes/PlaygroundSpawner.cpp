/*
 * Spawns a first batch of bodies, then adds one at a time from a routine until the limit is
 * reached. One running count drives the limit, the crate and ball alternation and the sorting
 * order.
 */
#include "game/scenes/PlaygroundSpawner.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/core/utils/CreateSpriteObject.hpp"

#include <nlohmann/json.hpp>

void PlaygroundSpawner::Start() {
    Spawn(m_initialCount);
    StartRoutine("Drip", Drip());
}

engine::Routine PlaygroundSpawner::Drip() {
    // The initial batch counts too: with the defaults 80 - 24 = 56 bodies drip in, over about 22
    // seconds. Direct calls to Spawn use up the same limit but are not stopped by it.
    while (m_spawned < m_limit) {
        co_await engine::WaitForSeconds{m_interval};
        Spawn(1);
    }
}

void PlaygroundSpawner::Spawn(int count) {
    for (int i = 0; i < count; ++i) {
        const float x = engine::Random::Range(m_left, m_right);
        // Integer division lifts each further group of 20 by one unit, so bodies 0 to 19 add 0 and
        // 20 to 39 add 1, which spreads out large batches.
        const float y = m_height + engine::Random::Range(0.0f, 4.0f) + static_cast<float>(i / 20);
        SpawnOne({x, y});
    }
}

void PlaygroundSpawner::SpawnOne(engine::Vector2 position) {
    const bool crate = m_spawned % 2 == 0;
    const float size = engine::Random::Range(0.6f, 1.2f);
    engine::GameObject& body =
        CreateSpriteObject(crate ? "Crate" : "Ball", crate ? "playground/crate" : "playground/ball", position,
                           {size, size}, engine::Color::white(), m_spawned % 100);
    body.transform().setRotation(engine::Random::Range(0.0f, 90.0f));
    body.AddComponent<engine::Rigidbody2D>();
    // The collider is in the sprite's local units: the object's scale stretches it to `size`.
    const float local = size / body.transform().localScale().x;
    if (crate) {
        body.AddComponent<engine::BoxCollider2D>().setSize({local, local});
    } else {
        body.AddComponent<engine::CircleCollider2D>().setRadius(local * 0.5f);
    }
    // Raised last, since the kind and sorting order above use the count before this body.
    ++m_spawned;
}

void PlaygroundSpawner::Describe(nlohmann::json& out) const {
    out["spawned"] = m_spawned;
}
