#pragma once
// Keeps the player's rigid body simulated only on the peer that moves it. Elsewhere the transform
// synchroniser brings the body's position in snapshots, so there the body is kinematic and at rest:
// gravity and contacts would otherwise fight the snapshots between them.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace engine {
class NetworkTransform;
class Rigidbody2D;
} // namespace engine

class PlayerBodyFollower final : public engine::Component {
public:
    void Awake() override;
    void FixedUpdate() override;

private:
    engine::Ref<engine::NetworkTransform> m_sync;
    engine::Ref<engine::Rigidbody2D> m_body;
};
