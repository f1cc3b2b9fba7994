#pragma once
// The eyes of an enemy, turret or mine. On the server, every `m_tickRate`-th physics step, it asks
// its shape for the candidate targets it can see, keeps one current target and announces each
// acquisition, change and loss to every client by the target's network id; on every client (the
// host's included) the calls set the current target and raise the events the behaviours listen to.
// The target is sticky: it stays the target while it remains among the candidates, whoever comes
// first. Targets must be networked objects; one without an identity is announced as id 0, which
// every client reads as no target.

#include "engine/core/Event.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/net/NetworkBehaviour.hpp"
#include "engine/physics/Physics2D.hpp"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Rigidbody2D;
}

class DetectorBase : public engine::NetworkBehaviour {
public:
    // Settings: layers of possible targets (changed at run time by a mine a player carried), layers
    // that block the line of sight, whether the shape's rays report a collider they start inside.
    int m_targetMask = 0;
    int m_obstacleMask = 0;
    bool m_queriesStartInColliders = false;
    // Physics steps between passes.
    std::int32_t m_tickRate = 5;

    // Raised on every client with the new target (or none when its id was unknown there).
    engine::Event<engine::Rigidbody2D*> TargetDetected;
    engine::Event<engine::Rigidbody2D*> TargetChanged;
    // Raised with none.
    engine::Event<engine::Rigidbody2D*> TargetMissed;

    bool IsDetected() const { return static_cast<bool>(m_target); }
    engine::Rigidbody2D* Target() const { return m_target.get(); }

    void FixedUpdate() override;
    void Describe(nlohmann::json& out) const override;

protected:
    // Appends the candidates this shape sees; an entry may be none (a collider without a body).
    virtual void DetectIteration(std::vector<engine::Rigidbody2D*>& targets) = 0;
    // The filter the shape's queries use: this detector's rule for rays that start inside a
    // collider, for its pass only, without touching the global switch the rest of the game reads.
    engine::QueryFilter Filter() const { return {.startInColliders = m_queriesStartInColliders}; }
    // The detector's position, world units.
    engine::Vector2 Position() const;
    // Whether a ray from `from` to `to` meets nothing on the obstacle layers.
    bool InSight(engine::Vector2 from, engine::Vector2 to) const;
    // Appends the body of every collider on the target layers within `radius` of the detector, in
    // the order the physics engine finds them, that `accept` takes (given the vector from the
    // detector to the collider's object) and that is in sight.
    void AddVisible(float radius, std::vector<engine::Rigidbody2D*>& targets,
                    const std::function<bool(engine::Vector2)>& accept) const;

private:
    void Pass();
    void RpcTargetDetected(std::uint32_t netId);
    void RpcTargetChanged(std::uint32_t netId);
    void RpcTargetMissed();
    void ClientTargetDetected(std::uint32_t netId);
    void ClientTargetChanged(std::uint32_t netId);
    void ClientTargetMissed();

    static const engine::RemoteCall s_rpcTargetDetected;
    static const engine::RemoteCall s_rpcTargetChanged;
    static const engine::RemoteCall s_rpcTargetMissed;

    engine::Ref<engine::Rigidbody2D> m_target;
    bool m_isTargetDetected = false;
    std::vector<engine::Rigidbody2D*> m_targetsList;
    std::int32_t m_tickCount = 0;
};
