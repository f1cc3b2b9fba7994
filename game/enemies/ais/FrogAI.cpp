/*
 * Runs the frog on events and polling together. Start subscribes to the detector and the wall
 * sensor and sets the body moving; after that AIIteration reads the ground flags on each pass and
 * decides whether to turn or leap. The probes behind those decisions are raycasts made on demand
 * through Hits and CheckFall, so they reflect the frog's present position and facing.
 */
#include "game/enemies/ais/FrogAI.hpp"

#include "engine/core/Affine2D.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Physics2D.hpp"
#include "game/enemies/checkers/ForwardChecker.hpp"
#include "game/enemies/checkers/HorizontalChecker.hpp"
#include "game/enemies/detectors/DetectorBase.hpp"
#include "game/enemies/movements/MovementBase.hpp"
#include "game/enemies/weapons/WeaponBase.hpp"

AIBase::Needs FrogAI::RequiredCompanions() const {
    return {.detector = true, .movement = true, .weapon = true, .forwardChecker = true, .horizontalChecker = true};
}

void FrogAI::Start() {
    if (IsInert()) {
        return;
    }
    m_listening.push_back(Detector()->TargetDetected.Add([this](engine::Rigidbody2D*) { ActivateSignal(); }));
    m_listening.push_back(Detector()->TargetMissed.Add([this](engine::Rigidbody2D*) { DeactivateSignal(); }));
    m_listening.push_back(ForwardChecker()->Detected.Add([this] { ForwardCheckerOnDetected(); }));
    Movement()->Move();
}

void FrogAI::ForwardCheckerOnDetected() {
    // One ground ray is enough to count as standing. The signal goes out below even when no turn
    // is made.
    if (HorizontalChecker()->Any()) {
        Flip();
    }
    DeactivateSignal();
}

void FrogAI::AIIteration() {
    // The leading `::` names the class, because inside this class the plain name finds the
    // accessor.
    const ::HorizontalChecker& ground = *HorizontalChecker();
    // A miss ahead is not yet a ledge to avoid: only then is the deeper probe cast, and only if
    // that misses too does the frog turn.
    if (!ground.m_right && !CheckFall()) {
        Flip();
    }
    // All three ground rays must hit, so a leap onto an obstacle is not requested in the air or
    // with one end over an edge.
    if (ground.All() && CheckJump()) {
        RequestFire();
    }
    if (Detector()->IsDetected() && Weapon()->IsReady()) {
        RequestFire();
    }
}

bool FrogAI::CheckFall() const {
    const engine::Vector2 origin = transform().TransformPoint(m_fallOffset);
    const engine::Vector2 down = transform().localToWorld().ApplyVector(engine::Vector2::down());
    return static_cast<bool>(engine::Physics2D::Raycast(origin, down, m_fallDistance, m_layerMask));
}

bool FrogAI::Hits(engine::Vector2 localDirection, float length) const {
    const engine::Vector2 direction = transform().localToWorld().ApplyVector(localDirection);
    // A zero vector gives no direction to cast along and counts as a miss; CheckJump produces one
    // when both its distances are 0.
    if (direction.sqrMagnitude() == 0.0f) {
        return false;
    }
    return static_cast<bool>(
        engine::Physics2D::Raycast(transform().position(), direction, length, m_layerMask));
}

bool FrogAI::CheckJump() const {
    if (!Hits(engine::Vector2::right(), m_jumpForwardDistance)) {
        return false;
    }
    if (Hits(engine::Vector2::up(), m_jumpUppDistance)) {
        return false;
    }
    // The diagonal joins the far ends of the two earlier probes: with 2 ahead and 1.5 up it is 2.5
    // long along (0.8, 0.6).
    const engine::Vector2 diagonal = engine::Vector2{m_jumpForwardDistance, m_jumpUppDistance};
    return !Hits(diagonal.normalized(), diagonal.magnitude());
}

std::string_view FrogAI::StateName() const {
    if (!HorizontalChecker()->Any()) {
        return "airborne";
    }
    return Detector()->IsDetected() ? "alert" : "patrol";
}
