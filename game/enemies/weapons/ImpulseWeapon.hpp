#pragma once
// A weapon that throws its own object: its shot replaces the body's velocity by `m_impulse`, its x
// mirrored by the way the object faces. The frog's leap.

#include "engine/core/Ref.hpp"
#include "engine/core/Vector2.hpp"
#include "game/enemies/weapons/WeaponBase.hpp"

namespace engine {
class Rigidbody2D;
}

class ImpulseWeapon final : public WeaponBase {
public:
    // Setting: world units per second.
    engine::Vector2 m_impulse;

    void Awake() override;

protected:
    void ServerShot() override;

private:
    engine::Ref<engine::Rigidbody2D> m_rb2D;
};
