/*
 * Plays the player's sounds from two sources: state changes drive the slide loop, landing and
 * jumps, while skeleton events drive footsteps. All of them share one audio source, the loop
 * through Play and the short sounds through PlayOneShot. Whatever is played is also reported to
 * the event recorder.
 */
#include "game/player/PlayerSounds.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/EventRecorder.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "game/core/audio/AudioManager.hpp"
#include "game/core/utils/ComponentExtensions.hpp"
#include "game/player/Player.hpp"

#include <nlohmann/json.hpp>

#include <string>

using Kelp::PlayerState;

void PlayerSounds::Start() {
    m_player = ComponentExtensions::GetRequiredComponent<Kelp::Player>(*this);
    if (Kelp::Player* const player = m_player.get()) {
        m_stateListener = player->OnStateChanged.Add(
            [this](PlayerState last, PlayerState next) { OnStateChanged(last, next); });
    }
    m_anim = ComponentExtensions::GetRequiredComponentInChildren<engine::SkeletonAnimation>(*this);
    if (engine::SkeletonAnimation* const anim = m_anim.get()) {
        m_eventListener = anim->state().OnEvent.Add(
            [this](engine::AnimationState& state, int trackIndex, const engine::AnimationEvent& event) {
                OnEvent(state, trackIndex, event);
            });
    }
    // The sound source is an optional setting; without it the listeners still run and the states
    // are still stored, but nothing is heard or reported.
    if (engine::AudioSource* const source = m_soundSource.get()) {
        if (auto* const manager = Kelp::Audio::AudioManager::Instance()) {
            manager->RegisterAudio(*source, Kelp::Audio::AudioType::Sound);
        }
    }
}

void PlayerSounds::OnEvent(engine::AnimationState& /*state*/, int /*trackIndex*/,
                           const engine::AnimationEvent& event) {
    // The null test stands first so that name() is not called on an event without data.
    if (event.data != nullptr && event.name() == STEP_EVENT) {
        PlayOnce(m_step);
    }
}

void PlayerSounds::OnStateChanged(PlayerState last, PlayerState next) {
    m_lastState = last;
    m_nextState = next;
    engine::AudioSource* const source = m_soundSource.get();
    if (source == nullptr) {
        return;
    }
    if (next == PlayerState::Sliding) {
        source->Play();
        // A source without a clip is reported with an empty name. The temporary string lives until
        // the call ends, so the view passed to Report stays valid.
        Report(source->clip() != nullptr ? source->clip()->name() : std::string());
        return;
    }
    // Stopping comes before the one-shots, so a jump out of a slide ends the loop first and then
    // starts the jump sound.
    source->Stop();
    // Falling to Standing sounds a step; Running to Standing only stops the source.
    if (next == PlayerState::Standing && last == PlayerState::Falling) {
        PlayOnce(m_step);
    } else if (next == PlayerState::Jumping || next == PlayerState::WallJumping ||
               next == PlayerState::SecondJumping) {
        PlayOnce(m_jump);
    }
}

void PlayerSounds::PlayOnce(const std::shared_ptr<const engine::AudioClip>& clip) {
    engine::AudioSource* const source = m_soundSource.get();
    // A sound that cannot be played is not reported either, which keeps the record in line with
    // what was started.
    if (source == nullptr || clip == nullptr) {
        return;
    }
    source->PlayOneShot(clip);
    Report(clip->name());
}

void PlayerSounds::Report(std::string_view clipName) const {
    engine::EventRecorder::Record(
        "feedback", {{"event", "sound"}, {"netId", m_player ? m_player->netId() : 0}, {"clip", clipName}});
}

void PlayerSounds::Describe(nlohmann::json& out) const {
    out["last"] = Kelp::ToString(m_lastState);
    out["next"] = Kelp::ToString(m_nextState);
}
