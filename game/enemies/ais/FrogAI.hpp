#pragma once
// A frog: it hops along the ground, turning at walls while it stands (a wall does not turn it in
// the air) and at ledges deeper than it may drop, and leaps, its weapon throwing its own body: over
// a low obstacle ahead that has headroom above it and a free way onto it, and at whatever its
// detector sees ahead whenever the leap is ready. Its signal shows when it sees a target.

#include "game/enemies/ais/AIBase.hpp"

#include "engine/core/Subscription.hpp"
#include "engine/core/Vector2.hpp"

#include <vector>

namespace engine {
class Rigidbody2D;
}

class FrogAI final : public AIBase {
public:
    // Settings: the drop probe's local origin and depth, the obstacle probe's reach ahead and the
    // headroom it needs (world units), and the layers that count as ground and obstacles.
    engine::Vector2 m_fallOffset;
    float m_fallDistance = 0.0f;
    float m_jumpForwardDistance = 0.0f;
    float m_jumpUppDistance = 0.0f;
    int m_layerMask = 0;

    // Whether the drop probe finds ground: the ledge ahead is shallow enough to walk off.
    bool CheckFall() const;
    // Whether there is a low obstacle ahead with headroom above and a free diagonal onto it.
    bool CheckJump() const;

    void Start() override;

protected:
    Needs RequiredCompanions() const override;
    void AIIteration() override;
    std::string_view StateName() const override;

private:
    void ForwardCheckerOnDetected();
    bool Hits(engine::Vector2 localDirection, float length) const;

    std::vector<engine::Subscription> m_listening;
};
