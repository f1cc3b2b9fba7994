/*
 * Answers each applied damage with a one-shot sound and a timed tint of the skeleton. The tint
 * runs as a routine, and m_flashing tells OnDisable whether a tint is still waiting to be undone.
 */
#include "game/player/PlayerHitFlash.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/skeleton/SkeletonRenderer.hpp"
#include "game/core/utils/ComponentExtensions.hpp"
#include "game/world/health/Health.hpp"

void PlayerHitFlash::Awake() {
    m_skeleton = ComponentExtensions::GetRequiredComponentInChildren<engine::SkeletonRenderer>(*this);
    if (Health* const health = ComponentExtensions::GetRequiredComponent<Health>(*this)) {
        m_damageApplied = health->DamageApplied.Add([this] { OnDamageApplied(); });
    }
}

void PlayerHitFlash::OnDamageApplied() {
    if (engine::AudioSource* const source = m_soundSource.get(); source != nullptr && m_hitSound) {
        source->PlayOneShot(m_hitSound);
    }
    // A player already hidden (its removal overtook the hit) shows nothing.
    if (isActiveAndEnabled()) {
        // A second hit during a flash restarts the full time; otherwise the first routine would
        // turn the skeleton white again in the middle of the second flash.
        StopRoutine("Flash");
        StartRoutine("Flash", Flash());
    }
}

engine::Routine PlayerHitFlash::Flash() {
    if (engine::SkeletonRenderer* const skeleton = m_skeleton.get()) {
        m_flashing = true;
        skeleton->setColor(m_flashColor);
    }
    co_await engine::WaitForSeconds{m_flashTime};
    // Looked up again because the renderer may have gone during the wait.
    if (engine::SkeletonRenderer* const skeleton = m_skeleton.get()) {
        skeleton->setColor(engine::Color::white());
    }
    m_flashing = false;
}

void PlayerHitFlash::OnDisable() {
    // Disabling in mid-flash restores white here, so the tint does not depend on the routine
    // finishing.
    if (engine::SkeletonRenderer* const skeleton = m_skeleton.get(); skeleton != nullptr && m_flashing) {
        skeleton->setColor(engine::Color::white());
    }
    m_flashing = false;
}
