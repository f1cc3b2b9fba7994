#pragma once
// A one-shot beam between two emitters: the weapon object carries the emitters, a hidden beam (a
// line with a trigger edge along it that hurts) and two hidden sparks for the beam's ends. Its shot
// tells every client to draw the beam from one emitter to the other for `m_connectionTime` seconds;
// the emitters go out as it lights, the sparks at the ends glow a second longer, and then nothing of
// it shows. The server destroys the object on every peer a second after the beam is gone. Each arm
// delay is the setting plus a random offset drawn once, when the weapon is made, so several copies
// fired together go off at slightly different moments.

#include "engine/core/Ref.hpp"
#include "game/core/utils/RangeFloat.hpp"
#include "game/enemies/weapons/WeaponBase.hpp"

namespace engine {
class EdgeCollider2D;
class LineRenderer;
class Transform;
} // namespace engine

class LaserPairWeapon final : public WeaponBase {
public:
    // Settings: seconds of game time added to the arm delay once, the beam's line and trigger (on
    // the beam object), the ends' sparks, the emitters, and how long the beam stays on.
    RangeFloat m_activationOffset{-0.1f, 0.1f};
    engine::Ref<engine::LineRenderer> m_laserBody;
    engine::Ref<engine::EdgeCollider2D> m_edgeCollider2D;
    engine::Ref<engine::Transform> m_endAParticle;
    engine::Ref<engine::Transform> m_endBParticle;
    engine::Ref<engine::Transform> m_endA;
    engine::Ref<engine::Transform> m_endB;
    float m_connectionTime = 1.0f;

    void Awake() override;
    void Describe(nlohmann::json& out) const override;

protected:
    void ServerShot() override;

private:
    engine::Routine Removal();
    engine::Routine Fade();
    void RpcClientShot();
    void ClientShot();
    static void Show(const engine::Ref<engine::Transform>& part, bool shown);

    static const engine::RemoteCall s_rpcClientShot;
};
