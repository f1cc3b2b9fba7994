#pragma once
// A weapon that fires others: its shot makes `m_count` weapons from their template at its own
// position under the level root, spawns each on every peer and asks each for its shot. Each copy
// draws its own arm offset when it is made, so they go off at slightly different moments.

#include "game/enemies/weapons/WeaponBase.hpp"

#include <cstdint>
#include <string>

class MultiLaserWeapon final : public WeaponBase {
public:
    // Settings.
    std::string m_weaponPfb;
    std::int32_t m_count = 1;

    void Describe(nlohmann::json& out) const override;

protected:
    void ServerShot() override;
};
