#include "game/enemies/ais/AIBase.hpp"

#include "engine/core/Assert.hpp"
#include "engine/core/Transform.hpp"
#include "game/enemies/detectors/DetectorBase.hpp"
#include "game/enemies/effects/Signal.hpp"
#include "game/enemies/effects/SpriteSwitcher.hpp"
#include "game/enemies/weapons/WeaponBase.hpp"

void AIBase::Awake() {
    m_detector = GetComponent<DetectorBase>();
    m_weapon = GetComponent<WeaponBase>();
    m_signal = GetComponent<::Signal>();
    m_spriteSwitcher = GetComponent<::SpriteSwitcher>();
}

void AIBase::Update() {
    ZET_ASSERT(m_tickRate >= 1,
               "An AI's tick rate is the number of frames between its steps: set it to 1 or more");
    const std::int32_t count = m_tickCount++;
    if (count % m_tickRate == 0) {
        AIIteration();
    }
}

void AIBase::Flip() {
    const engine::Vector3 scale = transform().localScale();
    transform().setLocalScale({-scale.x, scale.y, scale.z});
}
