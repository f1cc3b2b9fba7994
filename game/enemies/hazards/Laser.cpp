/*
 * Alternates a beam between on and off in one endless routine. Start takes the current game time
 * as the base, Wait moves the due time forward and sleeps until it is reached, and Switch applies
 * the change to sound, beam and sparkles, skipping those that are absent.
 */
#include "game/enemies/hazards/Laser.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/ParticleSystem.hpp"

#include <nlohmann/json.hpp>

void Laser::Awake() {
    m_loopAudioSource = GetComponent<engine::AudioSource>();
}

void Laser::Start() {
    m_nextSwitch = engine::Time::timeAsDouble();
    StartRoutine("Rhythm", Rhythm());
}

// Each switch is due a fixed time after the one before, not after the frame that saw it, so the
// rhythm keeps its beat however the frames fall.
engine::Routine Laser::Wait(float seconds) {
    // A switch due at 10.0 but seen at 10.02 with 2 s to wait makes the next one due at 12.0, not
    // 12.02.
    m_nextSwitch += seconds;
    co_await engine::WaitUntil{[this] { return engine::Time::timeAsDouble() >= m_nextSwitch; }};
}

engine::Routine Laser::Rhythm() {
    // The beam starts on, so the delay and first active time are one wait: with delay 1, active 2
    // and sleep 3 it goes off at 3 s, on at 6 and off at 8.
    co_await Wait(m_delay + m_activeTime);
    while (true) {
        Switch(false);
        co_await Wait(m_sleepTime);
        Switch(true);
        co_await Wait(m_activeTime);
    }
}

void Laser::Switch(bool on) {
    m_isOn = on;
    if (engine::AudioSource* const source = m_loopAudioSource.get()) {
        if (on) {
            source->Play();
        } else {
            source->Stop();
        }
        if (m_activatedSound) {
            source->PlayOneShot(m_activatedSound);
        }
    }
    if (engine::GameObject* const beam = m_laserRoot.get()) {
        beam->SetActive(on);
    }
    if (engine::ParticleSystem* const sparkles = m_sparkles.get()) {
        if (on) {
            sparkles->Play();
        } else {
            sparkles->Stop();
        }
    }
}

void Laser::Describe(nlohmann::json& out) const {
    out["isOn"] = m_isOn;
    out["nextSwitch"] = m_nextSwitch;
}
