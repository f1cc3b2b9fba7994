/*
 * Picks a particle effect for each state transition, restarts it and records that it played; death
 * plays the scene's blood effect instead. The choice is kept apart from the playing, so EffectFor
 * can be asked about a transition without side effects.
 */
#include "game/player/PlayerParticles.hpp"

#include "engine/core/EventRecorder.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "game/core/utils/ComponentExtensions.hpp"
#include "game/effects/SceneEffects.hpp"
#include "game/player/Player.hpp"
#include "game/world/health/Health.hpp"

using Kelp::PlayerState;

void PlayerParticles::Awake() {
    m_player = ComponentExtensions::GetRequiredComponent<Kelp::Player>(*this);
}

void PlayerParticles::Start() {
    if (Kelp::Player* const player = m_player.get()) {
        m_stateListener = player->OnStateChanged.Add(
            [this](PlayerState last, PlayerState next) { OnStateChanged(last, next); });
    }
    if (Health* const health = GetComponent<Health>()) {
        m_diedListener = health->Died.Add([this] { OnDie(); });
    }
}

// Only Standing looks at the previous state: Falling to Standing gives the ground effect, Running
// to Standing gives none. The jump states puff whatever came before. The result is also null when
// the chosen effect is not set.
engine::ParticleSystem* PlayerParticles::EffectFor(PlayerState last, PlayerState next) const {
    switch (next) {
    case PlayerState::Standing:
        return last == PlayerState::Falling ? m_groundParticle.get() : nullptr;
    case PlayerState::Jumping:
    case PlayerState::SecondJumping:
        return m_airParticle.get();
    case PlayerState::WallJumping:
        return m_wallParticle.get();
    default:
        return nullptr;
    }
}

void PlayerParticles::OnStateChanged(PlayerState last, PlayerState next) {
    engine::ParticleSystem* const effect = EffectFor(last, next);
    if (effect == nullptr) {
        return;
    }
    // From the start even while an earlier puff is still out, so a quick second jump puffs again.
    effect->Stop();
    effect->Play();
    // Recorded only after an effect has really been started, so skipped transitions leave no
    // entry. A missing player is recorded with netId 0.
    engine::EventRecorder::Record("feedback", {{"event", "particles"},
                                               {"netId", m_player ? m_player->netId() : 0},
                                               {"effect", effect->gameObject().name()}});
}

void PlayerParticles::OnDie() {
    // Without scene effects the death is neither shown nor recorded.
    if (SceneEffects* const effects = SceneEffects::SceneInstance()) {
        effects->PlayBlood(transform().position());
        engine::EventRecorder::Record("feedback",
                                      {{"event", "death"}, {"netId", m_player ? m_player->netId() : 0}});
    }
}
