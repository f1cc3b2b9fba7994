#pragma once
// Removes its object `m_delay` seconds after it starts, or at once when a solid collision begins
// (`m_reactToCollision`) or a collider enters its trigger (`m_reactToTrigger`): bullets and sparks.
// Each peer removes its own copy when it sees the moment. A networked object is hidden at once and
// removed from every peer by the server (a client's copy only hides: its server's copy decides), so
// no client is left holding a copy the server does not know is gone.

#include "engine/core/Component.hpp"

class AutoDestroy final : public engine::Component {
public:
    // Settings: seconds of game time, and the contacts that remove it.
    float m_delay = 0.0f;
    bool m_reactToCollision = false;
    bool m_reactToTrigger = false;

    void Start() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void Remove();
};
