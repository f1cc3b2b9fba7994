/*
 * Moves a shooter through patrol, wind-up and recovery, with `m_isLocked` marking the time it
 * stands still. AIIteration starts the Prepare routine, which locks, waits, fires, waits again and
 * unlocks; losing the target cuts that short from outside.
 */
#include "game/enemies/ais/StandOnShootAI.hpp"

#include "game/enemies/checkers/ForwardChecker.hpp"
#include "game/enemies/checkers/HorizontalChecker.hpp"
#include "game/enemies/detectors/DetectorBase.hpp"
#include "game/enemies/movements/GravityPillow.hpp"
#include "game/enemies/movements/MovementBase.hpp"
#include "game/enemies/weapons/WeaponBase.hpp"

AIBase::Needs StandOnShootAI::RequiredCompanions() const {
    return {.detector = true, .movement = true, .weapon = true, .forwardChecker = true, .horizontalChecker = true};
}

void StandOnShootAI::Start() {
    if (IsInert()) {
        return;
    }
    m_pillow = GetComponent<GravityPillow>();
    m_listening.push_back(Detector()->TargetDetected.Add([this](engine::Rigidbody2D*) { ActivateSignal(); }));
    m_listening.push_back(Detector()->TargetMissed.Add([this](engine::Rigidbody2D*) {
        DeactivateSignal();
        // A stopped routine does not reach its own Unlock, so it is done here; otherwise the enemy
        // would stay halted and could not start another wind-up. With no wind-up running, Unlock
        // just sets the patrol state again.
        StopRoutine(PREPARE_ROUTINE);
        Unlock();
    }));
    m_listening.push_back(ForwardChecker()->Detected.Add([this] {
        Flip();
        DeactivateSignal();
    }));
    Movement()->Move();
}

void StandOnShootAI::AIIteration() {
    if (!HorizontalChecker()->m_right) {
        Flip();
    }
    // The lock test matters during the first wait, when the weapon has not been fired yet and may
    // still be ready.
    if (Detector()->IsDetected() && Weapon()->IsReady() && !m_isLocked) {
        StartRoutine(PREPARE_ROUTINE, Prepare());
    }
}

engine::Routine StandOnShootAI::Prepare() {
    Lock();
    // With a delay of 0.5 the shot is requested at 0.5 seconds and movement resumes at 1.0.
    co_await engine::WaitForSeconds{m_prepareDelay};
    RequestFire();
    co_await engine::WaitForSeconds{m_prepareDelay};
    Unlock();
}

void StandOnShootAI::Lock() {
    m_isLocked = true;
    Movement()->Stop();
    SetPillow(false);
}

void StandOnShootAI::Unlock() {
    m_isLocked = false;
    Movement()->Move();
    SetPillow(true);
}

void StandOnShootAI::SetPillow(bool enabled) const {
    // The pillow is not a required companion; without one the enemy just stops and starts.
    if (GravityPillow* const pillow = m_pillow.get()) {
        pillow->setEnabled(enabled);
    }
}

std::string_view StandOnShootAI::StateName() const {
    if (m_isLocked) {
        return "locked";
    }
    return Detector()->IsDetected() ? "alert" : "patrol";
}
