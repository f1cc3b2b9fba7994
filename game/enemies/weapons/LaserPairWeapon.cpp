/*
 * Splits one shot into a server half and a client half. ServerShot sends ClientShot to the clients
 * and starts Removal, while each client lights the beam and starts Fade. The two routines are not
 * linked: they agree only because both count from m_connectionTime and add the same second, so a
 * change to one wait needs the same change in the other.
 */
#include "game/enemies/weapons/LaserPairWeapon.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/net/NetworkGuards.hpp"
#include "engine/net/NetworkServer.hpp"
#include "engine/physics/EdgeCollider2D.hpp"
#include "engine/render/LineRenderer.hpp"

#include <nlohmann/json.hpp>

const engine::RemoteCall LaserPairWeapon::s_rpcClientShot =
    RegisterRpc<LaserPairWeapon>("RpcClientShot", &LaserPairWeapon::ClientShot);

void LaserPairWeapon::Show(const engine::Ref<engine::Transform>& part, bool shown) {
    if (part) {
        part->gameObject().SetActive(shown);
    }
}

void LaserPairWeapon::Awake() {
    if (m_laserBody) {
        m_laserBody->gameObject().SetActive(false);
    }
    Show(m_endAParticle, false);
    Show(m_endBParticle, false);
    // Drawn once and added in place, since the object is destroyed after its shot and needs no
    // second draw.
    m_activationDelay += m_activationOffset.RandomValue();
}

void LaserPairWeapon::ServerShot() {
    if (!engine::RequireServer("System.Void LaserPairWeapon::ServerShot()")) {
        return;
    }
    RpcClientShot();
    StartRoutine("Removal", Removal());
}

engine::Routine LaserPairWeapon::Removal() {
    // With the default time of 1, the beam goes out after 1 second and the object is destroyed
    // after 2.
    co_await engine::WaitForSeconds{m_connectionTime + 1.0f};
    engine::NetworkServer::Get().Destroy(gameObject());
}

void LaserPairWeapon::RpcClientShot() {
    SendRpc(s_rpcClientShot);
}

void LaserPairWeapon::ClientShot() {
    engine::LineRenderer* const line = m_laserBody.get();
    // Without the line or either emitter there are no two points to join, so nothing lights and
    // Fade is not started.
    if (line == nullptr || !m_endA || !m_endB) {
        return;
    }
    engine::Transform& beam = line->transform();
    beam.gameObject().SetActive(true);
    Show(m_endAParticle, true);
    Show(m_endBParticle, true);
    const engine::Vector3 a = m_endA->position();
    const engine::Vector3 b = m_endB->position();
    // The beam must be moved before the edge points are worked out below, because those are
    // relative to it. For ends at (0, 0) and (4, 0) the beam sits at (2, 0) and, unrotated and
    // unscaled, the edge runs from (-2, 0) to (2, 0). The line itself takes the world points.
    beam.setPosition((a + b) * 0.5f);
    line->setUseWorldSpace(true);
    line->setPositions({a, b});
    if (m_endAParticle) {
        m_endAParticle->setPosition(a);
    }
    if (m_endBParticle) {
        m_endBParticle->setPosition(b);
    }
    if (engine::EdgeCollider2D* const edge = m_edgeCollider2D.get()) {
        edge->setPoints({beam.InverseTransformPoint(a), beam.InverseTransformPoint(b)});
    }
    Show(m_endA, false);
    Show(m_endB, false);
    StartRoutine("Fade", Fade());
}

engine::Routine LaserPairWeapon::Fade() {
    co_await engine::WaitForSeconds{m_connectionTime};
    if (m_laserBody) {
        m_laserBody->gameObject().SetActive(false);
    }
    co_await engine::WaitForSeconds{1.0f};
    // Everything it shows hangs below the weapon object; the object itself stays active, so the
    // server's removal, which runs on it, is not stopped on the host.
    for (engine::GameObject* const part : gameObject().children()) {
        part->SetActive(false);
    }
}

void LaserPairWeapon::Describe(nlohmann::json& out) const {
    WeaponBase::Describe(out);
    out["connectionTime"] = m_connectionTime;
    out["beamOn"] = m_laserBody && m_laserBody->gameObject().activeSelf();
}
