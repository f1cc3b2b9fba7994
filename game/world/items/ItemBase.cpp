/*
 * Moves an item between the free and the carried state, with `Take` and `Put` undoing each other's
 * parenting, simulation and taken flag. The body is looked up before `OnAwake`, so a kind's set-up
 * can already use it.
 */
#include "game/world/items/ItemBase.hpp"

#include "engine/core/Transform.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/core/utils/ComponentExtensions.hpp"

#include <nlohmann/json.hpp>

void ItemBase::Awake() {
    m_rb2D = ComponentExtensions::GetRequiredComponent<engine::Rigidbody2D>(*this);
    OnAwake();
}

void ItemBase::Take(engine::Transform& parent) {
    SetIsTaken(true);
    transform().SetParent(&parent);
    if (engine::Rigidbody2D* const body = m_rb2D.get()) {
        body->setSimulated(false);
        body->setVelocity({});
    }
    // Local values are written after the parenting because they are measured from the carry point.
    transform().setLocalScale({1.0f, 1.0f, 1.0f});
    transform().setLocalPosition({m_offset.x, m_offset.y, 0.0f});
    OnTake();
    Taken.Invoke();
}

void ItemBase::Put(engine::Vector2 velocity) {
    transform().SetParent(nullptr);
    if (engine::Rigidbody2D* const body = m_rb2D.get()) {
        body->setSimulated(true);
    }
    SetIsTaken(false);
    // Called last, so a velocity set by the kind lands on a body that is simulated again.
    OnPut(velocity);
}

void ItemBase::Describe(nlohmann::json& out) const {
    out["netId"] = netId();
    out["isTaken"] = IsTaken();
    out["itemType"] = static_cast<std::int32_t>(m_itemType);
    out["isUsable"] = m_isUsable;
}
