#pragma once
// The behaviour of things that fire once when their detector sees something: mines, and bombs,
// which have no detector and are set off by their item instead. On the host it listens to the
// detector; the first target it sees takes the one shot (every client lights the alert signal and
// swaps the sprite), and later targets are ignored until `ServerReset` re-arms it, which also
// cancels a shot still pending and turns the signal back off. The swapped sprite stays.

#include "game/enemies/ais/AIBase.hpp"

#include "engine/core/Subscription.hpp"

namespace engine {
class Rigidbody2D;
}

class StaticOneShotAI final : public AIBase {
public:
    bool IsActivated() const { return m_isActivated; }

    // Server only.
    void ServerReset();

    void Start() override;
    void Describe(nlohmann::json& out) const override;

protected:
    void AIIteration() override {}
    std::string_view StateName() const override { return m_isActivated ? "fired" : "armed"; }

private:
    void DetectorOnTargetDetected(engine::Rigidbody2D* target);
    void RpcTargetDetected();
    void RpcReset();
    void ClientTargetDetected();
    void ClientReset();

    static const engine::RemoteCall s_rpcTargetDetected;
    static const engine::RemoteCall s_rpcReset;

    bool m_isActivated = false;
    engine::Subscription m_targetDetected;
};
