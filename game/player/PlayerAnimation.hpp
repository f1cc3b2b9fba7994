#pragma once
// Plays the player's skeletal animation for each movement state and mirrors the character to the
// facing direction.
//
// Every state the player's movement publishes has one animation on track 0, and a second form with
// "_Item" appended while the hands carry something; picking up or putting down an item switches the
// current animation to its other form at once. Coming to a stand plays the short "StopRun" and then
// the looping idle "Edle", queued to start a quarter of a second after it. Facing changes flip the
// character (the local x scale of the object holding its drawing and puffs becomes the direction,
// -1 or 1) in the next frame update. That object is a child of the body: scaling the body's own
// object would rebuild its collider and move its physics body back to where it was last drawn.
// It runs on every peer from the relayed state and direction, so everybody sees every player move.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Subscription.hpp"
#include "game/player/PlayerState.hpp"

#include <string>

namespace engine {
class SkeletonAnimation;
class Transform;
} // namespace engine

namespace Kelp {
class Player;
}

class PlayerAnimation final : public engine::Component {
public:
    // Setting: the object mirrored by facing, holding the skeleton and the puffs.
    engine::Ref<engine::Transform> m_character;

    static constexpr int TRACK = 0;
    // Seconds after "StopRun" starts that the idle begins.
    static constexpr float EDLE_DELAY = 0.25f;

    // The animation of `state`, in its carrying form when `hasItem`; empty for `None`, which plays
    // nothing. For `Standing` this is the stop that the idle follows.
    static std::string AnimationName(Kelp::PlayerState state, bool hasItem);
    // The idle that follows the stop, in its carrying form when `hasItem`.
    static std::string IdleName(bool hasItem);
    static bool Loops(Kelp::PlayerState state);

    // Listeners of the player's and the hands' events.
    void OnStateChanged(Kelp::PlayerState last, Kelp::PlayerState next);
    void OnDirectionChanged(int dir);
    void OnHandsChanged(bool hasItem);

    int direction() const { return m_direction; }
    bool hasItem() const { return m_hasItem; }
    Kelp::PlayerState lastState() const { return m_lastState; }
    Kelp::PlayerState nextState() const { return m_nextState; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void Describe(nlohmann::json& out) const override;

private:
    void Play();

    engine::Ref<Kelp::Player> m_player;
    engine::Ref<engine::SkeletonAnimation> m_anim;
    // What the hands last reported carrying.
    bool m_hasItem = false;
    bool m_directionChanged = false;
    int m_direction = 0;
    Kelp::PlayerState m_lastState = Kelp::PlayerState::None;
    Kelp::PlayerState m_nextState = Kelp::PlayerState::None;
    engine::Subscription m_stateListener;
    engine::Subscription m_directionListener;
    engine::Subscription m_handsListener;
};
