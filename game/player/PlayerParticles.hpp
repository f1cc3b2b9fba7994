#pragma once
// The player's particle feedback: dust when it lands from a fall, an air puff under its feet when it
// jumps, a puff off the wall when it wall-jumps, and the scene's death effect when it dies.
//
// It reacts only to the relayed movement state (and the death), so every peer shows every player's
// puffs. Coming to a stand from a run raises no dust: only a landing does. An effect the template
// leaves out is skipped.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Subscription.hpp"
#include "game/player/PlayerState.hpp"

namespace engine {
class ParticleSystem;
}

namespace Kelp {
class Player;
}

class PlayerParticles final : public engine::Component {
public:
    // Settings; each may be absent.
    engine::Ref<engine::ParticleSystem> m_wallParticle;
    engine::Ref<engine::ParticleSystem> m_airParticle;
    engine::Ref<engine::ParticleSystem> m_groundParticle;

    // The effect a transition plays, or none.
    engine::ParticleSystem* EffectFor(Kelp::PlayerState last, Kelp::PlayerState next) const;

    // Listeners of the player's and its health's events.
    void OnStateChanged(Kelp::PlayerState last, Kelp::PlayerState next);
    void OnDie();

    void Awake() override;
    void Start() override;

private:
    engine::Ref<Kelp::Player> m_player;
    engine::Subscription m_stateListener;
    engine::Subscription m_diedListener;
};
