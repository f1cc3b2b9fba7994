#pragma once
// Sounds for a weapon's moments, on every peer, each played once on the object's own sound source:
// one as the weapon starts arming (the wind-up), one when it fires and one when it is ready again. A
// clip left unset is skipped.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Subscription.hpp"

#include <memory>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

class WeaponBase;

class WeaponSounds final : public engine::Component {
public:
    // Settings.
    std::shared_ptr<const engine::AudioClip> m_armingSound;
    std::shared_ptr<const engine::AudioClip> m_activatedSound;
    std::shared_ptr<const engine::AudioClip> m_readySound;

    void Awake() override;

private:
    void Play(const std::shared_ptr<const engine::AudioClip>& clip) const;

    engine::Ref<engine::AudioSource> m_audioSource;
    engine::Ref<WeaponBase> m_weapon;
    std::vector<engine::Subscription> m_listening;
};
