/*
 * Polls the detector and weapon on each iteration to begin a shot, while the weapon's Ready event,
 * subscribed in Start, puts the signal out again.
 */
#include "game/enemies/ais/TurretAI.hpp"

#include "game/enemies/detectors/DetectorBase.hpp"
#include "game/enemies/weapons/WeaponBase.hpp"

void TurretAI::Start() {
    if (!IsInert()) {
        m_ready = Weapon()->Ready.Add([this] { DeactivateSignal(); });
    }
}

void TurretAI::AIIteration() {
    if (Detector()->IsDetected() && Weapon()->IsReady()) {
        ActivateSignal();
        RequestFire();
    }
}

std::string_view TurretAI::StateName() const {
    if (!Weapon()->IsReady()) {
        return "firing";
    }
    return Detector()->IsDetected() ? "alert" : "idle";
}
