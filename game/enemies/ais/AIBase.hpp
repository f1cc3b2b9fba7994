#pragma once
// The decision component of an enemy (and of the one-shot bombs and mines). It finds the companions
// that sit beside it on the same object when it is made (its target detector, its weapon, its
// alert signal and its sprite switcher; a missing one stays none) and paces its decision step: the
// step runs on every `m_tickRate`-th frame, on every peer, so many enemies stay cheap. Facing is the
// sign of the object's horizontal scale: `Flip` mirrors the whole enemy, sensors included.

#include "engine/core/Ref.hpp"
#include "engine/net/NetworkBehaviour.hpp"

#include <cstdint>

class DetectorBase;
class Signal;
class SpriteSwitcher;
class WeaponBase;

class AIBase : public engine::NetworkBehaviour {
public:
    // Setting: frames between decision steps, at least 1.
    std::int32_t m_tickRate = 5;

    DetectorBase* Detector() const { return m_detector.get(); }
    WeaponBase* Weapon() const { return m_weapon.get(); }
    ::Signal* Signal() const { return m_signal.get(); }
    ::SpriteSwitcher* SpriteSwitcher() const { return m_spriteSwitcher.get(); }

    // Mirrors the object: its local scale becomes (-x, y, z).
    void Flip();

    void Awake() override;
    void Update() override;

protected:
    // The behaviour's decision step.
    virtual void AIIteration() = 0;

private:
    engine::Ref<DetectorBase> m_detector;
    engine::Ref<WeaponBase> m_weapon;
    engine::Ref<::Signal> m_signal;
    engine::Ref<::SpriteSwitcher> m_spriteSwitcher;
    // With the defaults the first step runs in the fifth frame after creation.
    std::int32_t m_tickCount = 1;
};
