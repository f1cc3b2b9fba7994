#pragma once
// A lift: a platform that waits `m_sleepTime`, glides to its end point in `m_moveTime` with a quadratic
// ease-in-out, waits again and glides back, for ever. It runs on every peer on its own clock, and moves
// the platform's body through the physics (a kinematic body moved step by step), so players riding it
// are carried, not passed through: the deck pushes them up, and what stands on it is moved along with
// its sideways motion (players by this, items by the deck's friction), each by the peer that simulates it.
// A deck never presses a body into what lies below it: a player waiting where the deck lands is taken on
// board as the deck reaches them, and for anything else that moves (a player or an item, on this peer or
// another) that the deck would come down onto, it turns back and glides to the end it came from, then
// tries again.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"

#include <string_view>

namespace engine {
class Rigidbody2D;
class Transform;
} // namespace engine

class LiftEngine final : public engine::Component {
public:
    static constexpr std::string_view TEMPLATE_NAME = "Lift";
    // The marker of where a lift goes; the level binds each lift to the nearest one.
    static constexpr std::string_view END_TEMPLATE_NAME = "LiftEnd";
    static void RegisterTemplates();

    // Settings.
    engine::Ref<engine::Rigidbody2D> m_lift;
    engine::Ref<engine::Transform> m_endPoint;
    float m_moveTime = 2.5f;
    float m_sleepTime = 1.5f;

    bool AtEnd() const { return m_atEnd; }
    bool Moving() const { return m_moving; }

    void Start() override;
    void FixedUpdate() override;
    void Describe(nlohmann::json& out) const override;

private:
    // Takes the players waiting on the deck's landing on board, and tells whether the deck's step down
    // to `next` comes onto nothing else but ground.
    bool ClearWayDown(engine::Vector2 next) const;
    // Reverses the glide from where the deck is now.
    void TurnBack();
    // Moves the players standing on the deck `dx` world units sideways.
    void CarryRiders(float dx) const;

    engine::Vector3 m_start;
    engine::Vector3 m_end;
    // Seconds of game time into the current wait or glide.
    float m_clock = 0.0f;
    bool m_started = false;
    bool m_atEnd = false;
    bool m_moving = false;
};
