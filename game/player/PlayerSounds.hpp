#pragma once
// The player's sounds: a footstep at every "Step" key of its animations, the same step once when it
// lands from a fall, a jump sound on every kind of jump, and the slide loop while it slides down a
// wall.
//
// The slide loop is the clip of the sound source itself; any other state stops the source, which
// ends the loop. The source is registered with the audio manager as a sound effect, so the player's
// sound volume applies. Like the animation it follows the relayed state on every peer.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Subscription.hpp"
#include "game/player/PlayerState.hpp"

#include <memory>
#include <string_view>

namespace engine {
class AnimationState;
class AudioClip;
class AudioSource;
class SkeletonAnimation;
struct AnimationEvent;
} // namespace engine

namespace Kelp {
class Player;
}

class PlayerSounds final : public engine::Component {
public:
    // The animation event of a foot touching the ground.
    static constexpr std::string_view STEP_EVENT = "Step";

    // Settings.
    std::shared_ptr<const engine::AudioClip> m_step;
    std::shared_ptr<const engine::AudioClip> m_jump;
    // Its own clip is the slide loop.
    engine::Ref<engine::AudioSource> m_soundSource;

    // Listeners of the player's and the skeleton's events.
    void OnStateChanged(Kelp::PlayerState last, Kelp::PlayerState next);
    void OnEvent(engine::AnimationState& state, int trackIndex, const engine::AnimationEvent& event);

    void Start() override;
    void Describe(nlohmann::json& out) const override;

private:
    void PlayOnce(const std::shared_ptr<const engine::AudioClip>& clip);
    void Report(std::string_view clipName) const;

    engine::Ref<engine::SkeletonAnimation> m_anim;
    engine::Ref<Kelp::Player> m_player;
    Kelp::PlayerState m_lastState = Kelp::PlayerState::None;
    Kelp::PlayerState m_nextState = Kelp::PlayerState::None;
    engine::Subscription m_stateListener;
    engine::Subscription m_eventListener;
};
