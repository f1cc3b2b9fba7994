#pragma once
// The sound of a laser pair's beam, on every peer: when it fires, its sound source moves to the beam,
// starts its own looping hum and plays the zap once; when the beam goes out the hum stops and the
// zap plays again.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Subscription.hpp"

#include <memory>

namespace engine {
class AudioClip;
class AudioSource;
class Transform;
} // namespace engine

class LaserPairWeapon;

class LaserPairSounds final : public engine::Component {
public:
    // Settings: the beam, the zap, and the source (on an object of its own, which is moved).
    engine::Ref<engine::Transform> m_laserBody;
    std::shared_ptr<const engine::AudioClip> m_activatedSound;
    engine::Ref<engine::AudioSource> m_audioSource;

    void Awake() override;

private:
    engine::Routine Hum();

    engine::Ref<LaserPairWeapon> m_weapon;
    engine::Subscription m_activated;
};
