/*
 * Waits for the bomb's throw, then switches the sprite, starts the sound and runs a flashing
 * routine beside the bomb's own timer. The routine only takes its pace from `m_activationDelay`:
 * it does not trigger the blast, and its loop runs on past the delay for as long as the signal
 * exists.
 */
#include "game/world/items/BombFuse.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Mathf.hpp"
#include "game/core/utils/ComponentExtensions.hpp"
#include "game/enemies/effects/Signal.hpp"
#include "game/enemies/effects/SpriteSwitcher.hpp"
#include "game/world/items/BombItem.hpp"

#include <nlohmann/json.hpp>

void BombFuse::Awake() {
    m_bomb = ComponentExtensions::GetRequiredComponent<BombItem>(*this);
    m_signal = ComponentExtensions::GetRequiredComponent<Signal>(*this);
    m_spriteSwitcher = ComponentExtensions::GetRequiredComponent<SpriteSwitcher>(*this);
    m_fuseSound = GetComponent<engine::AudioSource>();
    if (BombItem* const bomb = m_bomb.get()) {
        m_thrown = bomb->Thrown.Add([this] { Light(); });
    }
}

void BombFuse::Light() {
    // A second throw event would otherwise switch the sprite again and start another routine.
    if (m_burning) {
        return;
    }
    m_burning = true;
    if (SpriteSwitcher* const switcher = m_spriteSwitcher.get()) {
        switcher->Switch();
    }
    if (engine::AudioSource* const sound = m_fuseSound.get()) {
        sound->Play();
    }
    StartRoutine("Flash", Flash());
}

engine::Routine BombFuse::Flash() {
    const float burnTime = m_bomb ? m_bomb->m_activationDelay : 0.0f;
    float burnt = 0.0f;
    bool lit = false;
    while (m_signal) {
        lit = !lit;
        lit ? m_signal->Activate() : m_signal->Deactivate();
        // With a delay of 2 and the default periods, the wait is 0.25 at the start and 0.15 once 1
        // second has burnt. A delay of 0 skips the division and goes straight to the last period.
        const float progress = burnTime > 0.0f ? engine::Mathf::Clamp01(burnt / burnTime) : 1.0f;
        const float wait = engine::Mathf::Lerp(m_firstFlash, m_lastFlash, progress);
        burnt += wait;
        co_await engine::WaitForSeconds{wait};
    }
}

void BombFuse::Describe(nlohmann::json& out) const {
    out["burning"] = m_burning;
}
