/*
 * Runs a Hum routine for each weapon activation: it starts the audio source and the switch sound,
 * waits out the weapon's connection time, then stops the source and plays the switch sound again.
 */
#include "game/enemies/sounds/LaserPairSounds.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Transform.hpp"
#include "game/core/utils/ComponentExtensions.hpp"
#include "game/enemies/weapons/LaserPairWeapon.hpp"

void LaserPairSounds::Awake() {
    m_weapon = ComponentExtensions::GetRequiredComponent<LaserPairWeapon>(*this);
    if (LaserPairWeapon* const weapon = m_weapon.get()) {
        m_activated = weapon->Activated.Add([this] { StartRoutine("Hum", Hum()); });
    }
}

engine::Routine LaserPairSounds::Hum() {
    engine::AudioSource* const source = m_audioSource.get();
    const LaserPairWeapon* const weapon = m_weapon.get();
    if (source == nullptr || weapon == nullptr) {
        co_return;
    }
    // Placed once per activation; the sound does not follow the body afterwards.
    if (m_laserBody) {
        source->transform().setPosition(m_laserBody->position());
    }
    source->Play();
    if (m_activatedSound) {
        source->PlayOneShot(m_activatedSound);
    }
    co_await engine::WaitForSeconds{weapon->m_connectionTime};
    // Fetched again because the source may have been destroyed during the wait.
    if (engine::AudioSource* const still = m_audioSource.get()) {
        still->Stop();
        if (m_activatedSound) {
            still->PlayOneShot(m_activatedSound);
        }
    }
}
