#pragma once
// A hoop that notices things dropping through it, on every peer by itself: it remembers how high an
// object entered, and when the object leaves more than `m_tolerance` lower it went down through the
// hoop: the goal's listeners run (a scoreboard, a locked door bound by the level) and a burst plays.
// Leaving upward or sideways scores nothing.

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Subscription.hpp"

#include <functional>
#include <string_view>
#include <vector>

namespace engine {
class Collider2D;
class GameObject;
} // namespace engine

class Ring final : public engine::Component {
public:
    static constexpr std::string_view TEMPLATE_NAME = "Ring";
    static void RegisterTemplate();

    // Settings: the burst's effect model, and how far below its entry height an object must leave.
    engine::Ref<engine::GameObject> m_goalParticle;
    float m_tolerance = 0.3f;
    engine::Event<> m_onGoal;

    int Goals() const { return m_goals; }
    // Binds a listener to the goal for as long as the ring lives.
    void OnGoal(std::function<void()> listener);
    void Goal();

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void Describe(nlohmann::json& out) const override;

private:
    float m_positionY = 0.0f;
    int m_goals = 0;
    std::vector<engine::Subscription> m_bindings;
};
