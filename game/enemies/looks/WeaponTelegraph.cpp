/*
 * Animates the body between two weapon events. Arming starts the WindUp routine, which records the
 * resting scale and then recolours and swells the body frame by frame, until the time runs out or
 * Activated stops it. Either way Restore puts the body back, and `m_isWindingUp` makes a repeated
 * call do nothing.
 */
#include "game/enemies/looks/WeaponTelegraph.hpp"

#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/core/utils/ComponentExtensions.hpp"
#include "game/enemies/weapons/WeaponBase.hpp"

#include <algorithm>
#include <cmath>

void WeaponTelegraph::Awake() {
    m_weapon = ComponentExtensions::GetRequiredComponent<WeaponBase>(*this);
    WeaponBase* const weapon = m_weapon.get();
    if (weapon == nullptr || !m_body) {
        return;
    }
    m_listening.push_back(weapon->Arming.Add([this](float seconds) {
        StopRoutine(WIND_UP_ROUTINE);
        // Must come before the new routine, which would otherwise record a half-swollen scale as
        // the resting one.
        Restore();
        StartRoutine(WIND_UP_ROUTINE, WindUp(seconds));
    }));
    m_listening.push_back(weapon->Activated.Add([this] {
        StopRoutine(WIND_UP_ROUTINE);
        Restore();
    }));
}

engine::Routine WeaponTelegraph::WindUp(float seconds) {
    engine::Transform& picture = m_body->transform();
    m_restScale = picture.localScale();
    m_isWindingUp = true;
    const float start = engine::Time::time();
    while (engine::Time::time() - start < seconds) {
        // No division by zero: with `seconds` at 0 the loop is not entered.
        const float done = std::clamp((engine::Time::time() - start) / seconds, 0.0f, 1.0f);
        // Blinks four times a second at first, sixteen at the end.
        const float phase = (engine::Time::time() - start) * (4.0f + 12.0f * done);
        const bool lit = std::fmod(phase, 1.0f) < 0.5f;
        m_body->setColor(lit ? m_flashColor : engine::Color::white());
        // Scaled from the resting size, so growth does not compound: halfway, a swell of 0.12
        // gives 1.06.
        const float grow = 1.0f + m_swell * done;
        picture.setLocalScale({m_restScale.x * grow, m_restScale.y * grow, m_restScale.z});
        co_await engine::NextFrame{};
    }
    Restore();
}

void WeaponTelegraph::Restore() {
    if (!m_isWindingUp || !m_body) {
        return;
    }
    m_isWindingUp = false;
    m_body->setColor(engine::Color::white());
    m_body->transform().setLocalScale(m_restScale);
}
