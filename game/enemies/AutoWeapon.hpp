#pragma once
// Fires its object's weapon once, a random while after it starts: the delay is drawn from
// `m_delayRange` when the object starts. The request goes to the weapon on every peer; only the
// server's fires.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "game/core/utils/RangeFloat.hpp"

class WeaponBase;

class AutoWeapon final : public engine::Component {
public:
    // Setting: seconds of game time.
    RangeFloat m_delayRange{2.0f, 3.0f};

    // The scheduled shot.
    void Fire();

    void Awake() override;
    void Start() override;

private:
    engine::Ref<WeaponBase> m_weapon;
};
