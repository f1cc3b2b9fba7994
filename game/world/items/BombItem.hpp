#pragma once
// A bomb: thrown like any throwable, and the throw lights it. The server's use throws it, re-arms
// its one-shot behaviour and sets it off `m_activationDelay` seconds later (game time) through its
// weapon, whether or not it has landed.

#include "game/world/items/ThrowableItem.hpp"

class StaticOneShotAI;
class WeaponBase;

class BombItem final : public ThrowableItem {
public:
    static constexpr const char* FIRE_INVOKE = "Fire";

    // Setting, seconds of game time from the throw to the blast's request.
    float m_activationDelay = 2.0f;

    bool ServerUse() override;
    // The delayed step: asks the weapon to fire.
    void Fire();

    void Describe(nlohmann::json& out) const override;

protected:
    void OnAwake() override;

private:
    engine::Ref<WeaponBase> m_weapon;
    engine::Ref<StaticOneShotAI> m_staticOneShotAi;
    bool m_lit = false;
};
