/*
 * Builds the hoop's template and counts what drops through it. Entering the trigger stores a
 * height, leaving it compares against that height, and a large enough drop calls `Goal`, which
 * counts, records, notifies and plays the burst. Nothing here checks for a server, so the count is
 * this peer's own.
 */
#include "game/world/mechanisms/Ring.hpp"

#include "game/core/utils/GameLayers.hpp"
#include "game/effects/EffectCopy.hpp"
#include "game/world/mechanisms/LevelEvents.hpp"
#include "game/world/mechanisms/MechanismParts.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/physics/Collider2D.hpp"

#include <nlohmann/json.hpp>

namespace {

// The hoop hangs in the middle of its cell, drawn in front of the items so a ball drops through it.
constexpr int RING_SORTING_ORDER = 8;
constexpr engine::Vector2 RING_TRIGGER_SIZE{1.0f, 0.3f};

void BuildRing(engine::GameObject& root) {
    NameGameLayers();
    MechanismParts::AddSensorBody(root, RING_TRIGGER_SIZE, {});
    MechanismParts::AddPicture(root, "ring", {0.5f, 0.5f}, RING_SORTING_ORDER);
    auto& ring = root.AddComponent<Ring>();
    ring.m_goalParticle = MechanismParts::AddEffectModel(
        root, "GoalBurst",
        MechanismParts::Sparkles(30, 7.0f, engine::Color::FromHex("#f07a7e"), engine::Color::FromHex("#ffc93c")),
        "coin");
}

} // namespace

void Ring::RegisterTemplate() {
    engine::Resources::RegisterTemplate(std::string(TEMPLATE_NAME), BuildRing);
}

void Ring::OnGoal(std::function<void()> listener) {
    // The subscription is kept in the ring because the binding is meant to last as long as the
    // ring does.
    m_bindings.push_back(m_onGoal.Add(std::move(listener)));
}

void Ring::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().layer() != GROUND_LAYER) {
        m_positionY = other.transform().position().y;
    }
}

void Ring::OnTriggerExit2D(engine::Collider2D& other) {
    // With the default tolerance of 0.3, an object that entered at 2.0 scores when it leaves at
    // 1.6 but not at 1.8. Ground is ignored here as it is on entry.
    if (other.gameObject().layer() != GROUND_LAYER && other.transform().position().y < m_positionY - m_tolerance) {
        Goal();
    }
}

void Ring::Goal() {
    // Counted first, so the recorded event and the listeners already see the new total.
    ++m_goals;
    LevelEvents::Record("goal", *this, {{"goals", m_goals}});
    m_onGoal.Invoke();
    if (m_goalParticle) {
        EffectCopy::Instantiate(*m_goalParticle, transform().position());
    }
}

void Ring::Describe(nlohmann::json& out) const {
    out["goals"] = m_goals;
    out["tolerance"] = m_tolerance;
}
