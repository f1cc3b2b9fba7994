#pragma once
// A blast: the weapon of bombs and mines. Its shot shakes the camera, hurts every body with a health
// inside the damage radius that no obstacle shields (a ray from the centre towards the body must
// reach it through nothing on the obstacle layers), and pushes every body inside the push radius
// away from the centre, shielded or not. Each arm delay is the setting plus a fresh random offset,
// drawn when the weapon is made and again after every shot.

#include "engine/core/Ref.hpp"
#include "engine/core/Vector2.hpp"
#include "game/core/utils/RangeFloat.hpp"
#include "game/enemies/weapons/WeaponBase.hpp"

class DamageDealer;

class ExplosionWeapon final : public WeaponBase {
public:
    // Seconds of game time added to the arm delay, drawn per shot.
    RangeFloat m_activationOffset{-0.1f, 0.1f};
    // World units, and layer masks of what is hurt, what shields and what is pushed.
    float m_explodeRadius = 3.0f;
    int m_explosionMask = 0;
    int m_obstacleMask = 0;
    float m_repulsionRadius = 5.0f;
    // Impulse at the centre, falling to nothing at the push radius.
    float m_repulsionForce = 5.0f;
    int m_repulsionMask = 0;
    // How long the blast shakes the camera, seconds of game time.
    static constexpr float SHAKE_TIME = 0.5f;

    // Hurts, through `dealer`, every body with a collider on `explosionMask` within `radius` of
    // `centre` that a ray from the centre reaches through nothing on `obstacleMask`; returns how many
    // colliders it reached. Missiles blow up the same way.
    static int DamageInRadius(engine::Vector2 centre, float radius, int explosionMask, int obstacleMask,
                              DamageDealer* dealer);

    void Awake() override;
    void Describe(nlohmann::json& out) const override;

protected:
    void ServerShot() override;

private:
    engine::Ref<DamageDealer> m_damageDealer;
    float m_startActivationDelay = 0.0f;
};
