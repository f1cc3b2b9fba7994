#pragma once
// A fixed beam that switches itself on and off on a rhythm: after `m_delay` seconds it stays as the
// level shows it (on) for `m_activeTime`, then goes off for `m_sleepTime` and on for `m_activeTime`,
// forever. Switching shows or hides the beam object (its pictures and the trigger that hurts),
// stops or plays the sparkles and the looping hum, and plays the switch sound once. Each peer runs
// its own rhythm from the moment its copy of the level starts; nothing of it is sent.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

#include <memory>

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class ParticleSystem;
} // namespace engine

class Laser final : public engine::Component {
public:
    // Settings: seconds of game time, the beam object, its sparkles and the switch sound.
    engine::Ref<engine::ParticleSystem> m_sparkles;
    engine::Ref<engine::GameObject> m_laserRoot;
    float m_delay = 0.0f;
    float m_activeTime = 0.0f;
    float m_sleepTime = 0.0f;
    std::shared_ptr<const engine::AudioClip> m_activatedSound;

    bool IsOn() const { return m_isOn; }
    // Game time at which the beam next switches, seconds.
    double NextSwitchTime() const { return m_nextSwitch; }

    void Awake() override;
    void Start() override;
    void Describe(nlohmann::json& out) const override;

private:
    engine::Routine Rhythm();
    engine::Routine Wait(float seconds);
    void Switch(bool on);

    engine::Ref<engine::AudioSource> m_loopAudioSource;
    bool m_isOn = true;
    double m_nextSwitch = 0.0;
};
