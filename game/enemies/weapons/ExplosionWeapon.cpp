/*
 * Turns a shot into damage, a push and a fresh arm delay, all on the server. ServerShot reads the
 * centre once and uses it for both the damage search and the push, then records how many colliders
 * were reached. DamageInRadius keeps no state of its own, so other code can call it with its own
 * masks and dealer.
 */
#include "game/enemies/weapons/ExplosionWeapon.hpp"

#include "engine/core/EventRecorder.hpp"
#include "engine/net/NetworkGuards.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "game/camera/CameraFollow.hpp"
#include "game/core/utils/ComponentExtensions.hpp"
#include "game/core/utils/Physics2DUtils.hpp"
#include "game/world/health/DamageDealer.hpp"

#include <nlohmann/json.hpp>

void ExplosionWeapon::Awake() {
    m_damageDealer = ComponentExtensions::GetRequiredComponent<DamageDealer>(*this);
    // The setting is kept apart because m_activationDelay is overwritten after each shot; adding
    // offsets to the last result would let the delay drift. With a setting of 1 and the default
    // range, each draw stays between 0.9 and 1.1.
    m_startActivationDelay = m_activationDelay;
    m_activationDelay = m_startActivationDelay + m_activationOffset.RandomValue();
}

int ExplosionWeapon::DamageInRadius(engine::Vector2 centre, float radius, int explosionMask, int obstacleMask,
                                    DamageDealer* dealer) {
    int reached = 0;
    for (const engine::Ref<engine::Collider2D>& found :
         engine::Physics2D::OverlapCircleAll(centre, radius, explosionMask)) {
        engine::Collider2D* const collider = found.get();
        if (collider == nullptr) {
            continue;
        }
        const engine::Vector2 toTarget = engine::Vector2(collider->transform().position()) - centre;
        // The ray aims at the object's position, not the nearest edge of its collider, and is only
        // as long as that distance, so an obstacle behind the target does not shield it.
        if (engine::Physics2D::Raycast(centre, toTarget, toTarget.magnitude(), obstacleMask)) {
            continue;
        }
        // Counted with or without a dealer, and per collider: a body with two colliders in reach
        // adds two.
        ++reached;
        if (dealer != nullptr) {
            dealer->ApplyDamage(collider->attachedRigidbody());
        }
    }
    return reached;
}

void ExplosionWeapon::ServerShot() {
    if (!engine::RequireServer("System.Void ExplosionWeapon::ServerShot()")) {
        return;
    }
    if (CameraFollow* const camera = CameraFollow::SceneInstance()) {
        camera->Shake(SHAKE_TIME);
    }
    const engine::Vector3 centre3 = transform().position();
    const engine::Vector2 centre{centre3.x, centre3.y};
    const int reached =
        DamageInRadius(centre, m_explodeRadius, m_explosionMask, m_obstacleMask, m_damageDealer.get());
    Physics2DUtils::ExplosionForce(centre3, m_repulsionForce, m_repulsionRadius, m_repulsionMask);
    m_activationDelay = m_startActivationDelay + m_activationOffset.RandomValue();
    engine::EventRecorder::Record("explosion", {{"netId", netId()},
                                                {"object", gameObject().name()},
                                                {"position", {centre.x, centre.y}},
                                                {"reached", reached}});
}

void ExplosionWeapon::Describe(nlohmann::json& out) const {
    WeaponBase::Describe(out);
    out["explodeRadius"] = m_explodeRadius;
    out["repulsionRadius"] = m_repulsionRadius;
}
