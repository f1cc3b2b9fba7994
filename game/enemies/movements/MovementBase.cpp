/*
 * Gates both step hooks on one flag, set by Move and cleared by Stop; derived classes supply the
 * steps.
 */
#include "game/enemies/movements/MovementBase.hpp"

#include <nlohmann/json.hpp>

void MovementBase::Update() {
    if (m_isMoving) {
        MoveIteration();
    }
}

void MovementBase::FixedUpdate() {
    if (m_isMoving) {
        FixedMoveIteration();
    }
}

void MovementBase::Describe(nlohmann::json& out) const {
    out["isMoving"] = m_isMoving;
    out["speed"] = m_speed;
}
