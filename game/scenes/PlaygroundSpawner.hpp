#pragma once
// Drops crates and balls into the playground over time, so a person watching sees bodies fall,
// tumble and pile up. Benchmarks use `Spawn` directly to fill the scene at once.

#include "engine/core/Component.hpp"
#include "engine/core/Vector2.hpp"

class PlaygroundSpawner : public engine::Component {
public:
    // Bodies dropped at start, then one every `m_interval` seconds of game time until `m_limit`.
    int m_initialCount = 24;
    int m_limit = 80;
    float m_interval = 0.4f;
    // The band the bodies appear in, world units.
    float m_left = -9.0f;
    float m_right = 9.0f;
    float m_height = 9.0f;

    void Start() override;
    // Drops `count` bodies spread over the band, alternating crates and balls.
    void Spawn(int count);
    int spawned() const { return m_spawned; }
    void Describe(nlohmann::json& out) const override;

private:
    engine::Routine Drip();
    void SpawnOne(engine::Vector2 position);

    int m_spawned = 0;
};
