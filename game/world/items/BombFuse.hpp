#pragma once
// The look and sound of a lit bomb, on every peer: when the bomb is thrown its sprite switches to the
// lit one (its sprite switcher), its spark flashes between the signal's two colours faster and faster
// until the blast is due, and the fuse hisses on the bomb's own sound source.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Subscription.hpp"

namespace engine {
class AudioSource;
}

class BombItem;
class Signal;
class SpriteSwitcher;

class BombFuse final : public engine::Component {
public:
    // Settings: the flash's first and last half-period, seconds of game time.
    float m_firstFlash = 0.25f;
    float m_lastFlash = 0.05f;

    bool IsBurning() const { return m_burning; }

    void Awake() override;
    void Describe(nlohmann::json& out) const override;

private:
    void Light();
    engine::Routine Flash();

    engine::Ref<BombItem> m_bomb;
    engine::Ref<Signal> m_signal;
    engine::Ref<SpriteSwitcher> m_spriteSwitcher;
    engine::Ref<engine::AudioSource> m_fuseSound;
    engine::Subscription m_thrown;
    bool m_burning = false;
};
