/*
 * Switches a runner between two speeds, with one named routine for the delay between losing a
 * target and slowing down. Sighting, wall and ledge all stop that routine before setting a speed,
 * so a late wake-up cannot overwrite the newer choice.
 */
#include "game/enemies/ais/RunAI.hpp"

#include "game/enemies/checkers/ForwardChecker.hpp"
#include "game/enemies/checkers/HorizontalChecker.hpp"
#include "game/enemies/detectors/DetectorBase.hpp"
#include "game/enemies/movements/MovementBase.hpp"

AIBase::Needs RunAI::RequiredCompanions() const {
    return {.detector = true, .movement = true, .forwardChecker = true};
}

void RunAI::Start() {
    if (IsInert()) {
        return;
    }
    m_listening.push_back(
        Detector()->TargetDetected.Add([this](engine::Rigidbody2D*) { DetectorOnTargetDetected(); }));
    m_listening.push_back(Detector()->TargetMissed.Add(
        [this](engine::Rigidbody2D*) { StartRoutine(INERTIA_ROUTINE, RunInertia()); }));
    m_listening.push_back(ForwardChecker()->Detected.Add([this] { TurnAndWalk(); }));
    Movement()->m_speed = m_walkSpeed;
    Movement()->Move();
}

void RunAI::TurnAndWalk() {
    StopRoutine(INERTIA_ROUTINE);
    Movement()->m_speed = m_walkSpeed;
    Flip();
    DeactivateSignal();
}

void RunAI::DetectorOnTargetDetected() {
    // A target seen again during the run-on keeps the charge going; a routine left running would
    // drop it to walking speed midway.
    StopRoutine(INERTIA_ROUTINE);
    Movement()->m_speed = m_runSpeed;
    RequestFire();
    ActivateSignal();
}

engine::Routine RunAI::RunInertia() {
    co_await engine::WaitForSeconds{m_inertiaTime};
    Movement()->m_speed = m_walkSpeed;
    DeactivateSignal();
}

void RunAI::AIIteration() {
    // The ground sensor is not among the required companions, so it may be absent; such a runner
    // turns at walls only.
    if (const ::HorizontalChecker* const ground = HorizontalChecker(); ground != nullptr && !ground->m_right) {
        TurnAndWalk();
    }
}

std::string_view RunAI::StateName() const {
    // Exact comparison works because the speed is copied unchanged from one of the two settings.
    if (Movement()->m_speed != m_runSpeed) {
        return "walking";
    }
    return IsRoutineRunning(INERTIA_ROUTINE) ? "running on" : "charging";
}
