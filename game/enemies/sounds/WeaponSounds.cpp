/*
 * Each of the weapon's three events leads to one clip, and every handler goes through Play, which
 * needs a live source and a set clip. The subscriptions sit in m_listening, so they are held
 * together with the component.
 */
#include "game/enemies/sounds/WeaponSounds.hpp"

#include "engine/audio/AudioSource.hpp"
#include "game/core/utils/ComponentExtensions.hpp"
#include "game/enemies/weapons/WeaponBase.hpp"

void WeaponSounds::Awake() {
    m_audioSource = ComponentExtensions::GetRequiredComponent<engine::AudioSource>(*this);
    m_weapon = ComponentExtensions::GetRequiredComponent<WeaponBase>(*this);
    if (WeaponBase* const weapon = m_weapon.get()) {
        // The event's delay is ignored: the clip's length is not fitted to the wind-up.
        m_listening.push_back(weapon->Arming.Add([this](float) { Play(m_armingSound); }));
        m_listening.push_back(weapon->Activated.Add([this] { Play(m_activatedSound); }));
        m_listening.push_back(weapon->Ready.Add([this] { Play(m_readySound); }));
    }
}

void WeaponSounds::Play(const std::shared_ptr<const engine::AudioClip>& clip) const {
    if (engine::AudioSource* const source = m_audioSource.get(); source != nullptr && clip) {
        source->PlayOneShot(clip);
    }
}
