#pragma once
// A weapon whose shot does nothing: the fire cycle, its events and the sounds and effects that
// listen to them still run, so an enemy can roar or flash on a cycle of its own.

#include "game/enemies/weapons/WeaponBase.hpp"

class NullWeapon final : public WeaponBase {
protected:
    void ServerShot() override {}
};
